#include <string>

#include "game/ui/widget_support.h"
#include "tools/artgen/frame_style.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

// The world menus' own pieces: the meeting dialog's shadow, panel, option rows and speaker
// frames, and the scouted team's box. Nine-patch frames with 6 to 8 px borders.
namespace artgen {

namespace {

using namespace shapes;
using frame_style::Face;

void add_widget(JobRegistry& jobs, const char* name, int w, int h, JobRegistry::Draw draw) {
  jobs.add_picture(sandtable::WidgetSupport::widget_image(name), w, h, std::move(draw));
}

// A sunken field inside a frame, where the text goes.
void inner_field(cairo_t* cr, double inset, double w, double h, const Rgba& colour) {
  rounded_rect_path(cr, inset, inset, w - 2 * inset, h - 2 * inset, 3);
  fill(cr, colour);
}

}  // namespace

void add_world_menu_pieces(JobRegistry& jobs) {
  // Darkens the world behind the meeting, more at the edges.
  add_widget(jobs, "meet_dialog_shadow", 64, 36, [](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, 64, 36);
    fill_radial(c.cr(), {32, 18}, 40, Rgba::hex(0x100c0a, 0.3), Rgba::hex(0x100c0a, 0.65));
  });
  add_widget(jobs, "meet_dialog_panel", 64, 64, [](Canvas& c) {
    frame_style::panel(c.cr(), 0, 0, 64, 64, Face::WOOD, 6);
    inner_field(c.cr(), 6, 64, 64, Rgba::hex(0x2a1e16, 0.8));
  });
  add_widget(jobs, "meet_speaker_frame", 64, 32, [](Canvas& c) {
    frame_style::panel(c.cr(), 0, 0, 64, 32, Face::SLATE, 5);
    line(c.cr(), {8, 27}, {56, 27}, 1.2, palette::SELECT_GOLD.with_alpha(0.8));
  });
  add_widget(jobs, "meet_option", 96, 32, [](Canvas& c) {
    rounded_rect_path(c.cr(), 0.5, 0.5, 95, 31, 5);
    fill_vertical_gradient(c.cr(), 0.5, 31.5, palette::PANEL_SLATE.shade(1.25), palette::PANEL_SLATE.shade(0.8));
    rounded_rect_path(c.cr(), 0.5, 0.5, 95, 31, 5);
    set_color(c.cr(), palette::PANEL_BORDER.with_alpha(0.7));
    cairo_set_line_width(c.cr(), 1.0);
    cairo_stroke(c.cr());
    line(c.cr(), {3, 6}, {3, 26}, 2.0, palette::SELECT_GOLD);
  });
  add_widget(jobs, "army_detail_box", 64, 64, [](Canvas& c) {
    rounded_rect_path(c.cr(), 0.5, 0.5, 63, 63, 5);
    fill_outlined(c.cr(), palette::PANEL_SLATE.shade(0.7).with_alpha(0.92), palette::OUTLINE, 1.0);
    rounded_rect_path(c.cr(), 2.5, 2.5, 59, 59, 4);
    set_color(c.cr(), palette::PANEL_BORDER.with_alpha(0.85));
    cairo_set_line_width(c.cr(), 1.0);
    cairo_stroke(c.cr());
  });
}

}  // namespace artgen
