/*
 * Registers the interface pictures as jobs; nothing is painted while they are being added.
 * add_interface_pieces runs three groups in turn, and each group hands the registry a path, a size
 * and a draw callback that runs later on a canvas of that size. Because the callbacks outlive the
 * functions that create them, they hold copies of the colours and flags they need. Widget names
 * become paths through the game's WidgetSupport, while the system and message pictures spell out
 * their own paths.
 */
#include <cmath>
#include <string>

#include "game/ui/widget_support.h"
#include "tools/artgen/frame_style.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/symbols.h"

// The interface pieces: the shared widgets' pictures, panels, slots, bars and frames, all in
// the frame style; and the system pictures (the blank picture, click marks, message icons).
namespace artgen {

namespace {

using namespace shapes;
using frame_style::Face;
using symbols::Symbol;

// Asking the game's own function for the path keeps the spelling in one place: a picture is stored
// under whatever path that function returns for the name.
std::string widget(const char* name) { return sandtable::WidgetSupport::widget_image(name); }

// The size given here sets only the canvas. Most callbacks repeat the same numbers as literals, so
// resizing a widget means changing both, or the drawing no longer fits its picture.
void add_widget(JobRegistry& jobs, const char* name, int w, int h, JobRegistry::Draw draw) {
  jobs.add_picture(widget(name), w, h, std::move(draw));
}

// Dividing by 2.0 keeps the half pixel for odd sizes. A size of 24 gives the point (12, 12) and a
// symbol size of 22. The callback captures by value because it runs after this function has
// returned.
void add_symbol(JobRegistry& jobs, std::string path, int size, Symbol symbol, Rgba colour) {
  jobs.add_picture(std::move(path), size, size,
                   [=](Canvas& c) { symbols::draw(c.cr(), symbol, {size / 2.0, size / 2.0}, size - 2.0, colour); });
}

// The game-mode card: a wood-framed parchment card, the campaign's banner and crossed swords
// on its face and a ribbon for its title; lifted in gold when the pointer is on it.
void mode_card(cairo_t* cr, double w, double h, bool lifted) {
  // Painted back to front: wood, then parchment set in by 7, then the symbols, then the ribbon. At
  // 160 by 150 the parchment is 146 by 136 and the flag is placed at (84, 45).
  frame_style::panel(cr, 0, 0, w, h, Face::WOOD, 8);
  frame_style::panel(cr, 7, 7, w - 14, h - 14, Face::PARCHMENT, 5);
  symbols::draw(cr, Symbol::FLAG, {w / 2 + 4, h * 0.3}, h * 0.3, palette::TEAM_RED);
  symbols::draw(cr, Symbol::CROSSED_SWORDS, {w / 2, h * 0.48}, h * 0.34, palette::DARK_IRON);
  // The ribbon is 26 high and tied to the bottom edge: with h = 150 it runs from y 108 to 134. The
  // points 8 px further in at y 121 cut the swallowtail notch at both ends.
  const double ribbon_y = h - 42;
  polygon_path(cr, {{10, ribbon_y}, {w - 10, ribbon_y}, {w - 18, ribbon_y + 13}, {w - 10, ribbon_y + 26}, {10, ribbon_y + 26},
                    {18, ribbon_y + 13}});
  fill_shaded(cr, palette::ROOF.shade(0.8), palette::OUTLINE, 1.2, 2.0);
  // Drawn last so that the gold lies over the finished card. Both versions otherwise share one
  // layout, so swapping them moves nothing.
  if (lifted) frame_style::selection(cr, 0, 0, w, h, 8);
}

void add_shared_widgets(JobRegistry& jobs) {
  add_widget(jobs, "button_box", 96, 28, [](Canvas& c) { frame_style::button(c.cr(), 0, 0, 96, 28); });
  add_widget(jobs, "small_button", 64, 24, [](Canvas& c) { frame_style::button(c.cr(), 0, 0, 64, 24); });
  add_widget(jobs, "choose_button_item", 96, 28, [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 96, 28, Face::SLATE, 4); });
  add_widget(jobs, "num_select_button", 28, 28, [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 28, 28, Face::SLATE, 4); });
  add_widget(jobs, "select_effect", 96, 28, [](Canvas& c) { frame_style::selection(c.cr(), 0, 0, 96, 28); });
  add_widget(jobs, "tag_selected_effect", 48, 48, [](Canvas& c) { frame_style::selection(c.cr(), 0, 0, 48, 48, 6); });
  // The dark fill has an alpha of 0.55, so whatever this picture is laid over still shows through
  // beneath the red stroke.
  add_widget(jobs, "forbid_effect", 64, 24, [](Canvas& c) {
    rounded_rect_path(c.cr(), 1, 1, 62, 22, 4);
    fill(c.cr(), Rgba{0.1, 0.08, 0.08, 0.55});
    line(c.cr(), {8, 20}, {56, 4}, 2.0, palette::TEAM_RED);
  });
  add_widget(jobs, "close_button", 24, 24, [](Canvas& c) {
    symbols::badge(c.cr(), Symbol::CLOSE, {12, 12}, 24, palette::TEAM_RED.shade(0.7), Rgba::hex(0xf4ecd8));
  });
  add_widget(jobs, "hexagon_button", 56, 56, [](Canvas& c) { frame_style::hexagon(c.cr(), 28, 28, 27, Face::WOOD); });
  add_widget(jobs, "hexagon_button_40", 40, 40, [](Canvas& c) { frame_style::hexagon(c.cr(), 20, 20, 19, Face::WOOD); });
  add_widget(jobs, "big_hexagon_button", 48, 48, [](Canvas& c) { frame_style::hexagon(c.cr(), 24, 24, 23, Face::SLATE); });
  add_symbol(jobs, widget("hexagon_button_icon"), 24, Symbol::STAR, palette::SELECT_GOLD);
  add_symbol(jobs, widget("big_hexagon_switch_icon"), 28, Symbol::GEAR, palette::SELECT_GOLD);
  // A radius of half the height gives round ends: 21 high with 10.5, 17 high with 8.5. The
  // half-pixel offsets put a 1 px stroke on whole pixels, since cairo centres a stroke on its
  // path: the inner line at 2.5 covers 2 to 3.
  add_widget(jobs, "check_button", 44, 22, [](Canvas& c) {
    rounded_rect_path(c.cr(), 0.5, 0.5, 43, 21, 10.5);
    fill_outlined(c.cr(), palette::PANEL_SLATE, palette::OUTLINE, 1.0);
    rounded_rect_path(c.cr(), 2.5, 2.5, 39, 17, 8.5);
    set_color(c.cr(), palette::PANEL_BORDER);
    cairo_set_line_width(c.cr(), 1.0);
    cairo_stroke(c.cr());
  });
  add_widget(jobs, "check_button_knob", 20, 20, [](Canvas& c) {
    ellipse_path(c.cr(), 10, 10, 9, 9);
    fill_shaded(c.cr(), palette::SELECT_GOLD, palette::OUTLINE, 1.2, 2.0);
  });
  // Nine-patch frames: 8 px borders around a face that stretches.
  add_widget(jobs, "in_menu_background", 64, 64, [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 64, 64, Face::WOOD, 6); });
  add_widget(jobs, "in_menu_title_background", 64, 24,
             [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 64, 24, Face::SLATE, 4); });
  add_widget(jobs, "dialogue_background", 64, 64,
             [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 64, 64, Face::PARCHMENT, 6); });
  // The flag is captured by value because the loop variable is gone when the job draws. The card
  // takes its size from the canvas, so 160 by 150 is written only here.
  for (const bool lifted : {false, true}) {
    add_widget(jobs, lifted ? "mode_card_campaign_hover" : "mode_card_campaign", 160, 150,
               [lifted](Canvas& c) { mode_card(c.cr(), c.width(), c.height(), lifted); });
  }
}

// Pieces for the screens still to come, in the same style: panels, slots, bars, frames.
void add_screen_pieces(JobRegistry& jobs) {
  add_widget(jobs, "panel_wood", 64, 64, [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 64, 64, Face::WOOD, 6); });
  add_widget(jobs, "panel_slate", 64, 64, [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 64, 64, Face::SLATE, 6); });
  // The inner rectangle is 5 px in from each edge (48 - 10 = 38), and its quarter-opaque black
  // darkens the middle of the slate without hiding it.
  add_widget(jobs, "equipment_slot", 48, 48, [](Canvas& c) {
    frame_style::panel(c.cr(), 0, 0, 48, 48, Face::SLATE, 4);
    rounded_rect_path(c.cr(), 5, 5, 38, 38, 3);
    fill(c.cr(), Rgba{0, 0, 0, 0.25});
  });
  add_widget(jobs, "avatar_frame", 32, 32, [](Canvas& c) {
    rounded_rect_path(c.cr(), 1, 1, 30, 30, 4);
    fill_outlined(c.cr(), palette::PANEL_SLATE.shade(1.2), palette::OUTLINE, 1.0);
    rounded_rect_path(c.cr(), 2.5, 2.5, 27, 27, 3);
    set_color(c.cr(), palette::PANEL_BORDER);
    cairo_set_line_width(c.cr(), 1.2);
    cairo_stroke(c.cr());
  });
  // Shares its canvas size with the bar fills below. The track's path starts at 0.5 and a fill's
  // at 1.5, so a fill laid at the same origin leaves a 1 px rim. Change the sizes together.
  add_widget(jobs, "bar_background", 64, 10, [](Canvas& c) {
    rounded_rect_path(c.cr(), 0.5, 0.5, 63, 9, 4.5);
    fill_outlined(c.cr(), Rgba::hex(0x201a18), palette::OUTLINE, 1.0);
  });
  struct Fill {
    const char* name;
    Rgba colour;
  };
  for (const Fill& bar : {Fill{"bar_fill_green", palette::TEAM_GREEN}, Fill{"bar_fill_red", palette::TEAM_RED},
                          Fill{"bar_fill_blue", palette::TEAM_BLUE}, Fill{"bar_fill_gold", palette::SELECT_GOLD}}) {
    // The list being looped over is temporary, so the callback keeps its own copy of the colour
    // and no reference to `bar`. The name is turned into a path at once and needs no copy.
    const Rgba colour = bar.colour;
    add_widget(jobs, bar.name, 64, 10, [colour](Canvas& c) {
      rounded_rect_path(c.cr(), 1.5, 1.5, 61, 7, 3.5);
      // The gradient's ends, 1.5 and 8.5, are the top and bottom of the 7 px shape. If the shape
      // changes height, these must follow.
      fill_vertical_gradient(c.cr(), 1.5, 8.5, colour.shade(1.3), colour.shade(0.8));
    });
  }
  add_widget(jobs, "progress_background", 128, 16, [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 128, 16, Face::SLATE, 6); });
  // Set in by 3 px on a canvas the size of progress_background, so both can be placed at the same
  // origin: it spans x 3 to 125 and y 3 to 13, the same y range as the gradient.
  add_widget(jobs, "progress_fill", 128, 16, [](Canvas& c) {
    rounded_rect_path(c.cr(), 3, 3, 122, 10, 4);
    fill_vertical_gradient(c.cr(), 3, 13, palette::SELECT_GOLD.shade(1.3), palette::GOLD.shade(0.8));
  });
  // The glow is centred at y 150, a little above the middle. Its radius of 420 exceeds the
  // distance to the farthest corner, about 383, so the gradient reaches the whole picture. The
  // last fill has an alpha of 0.85 and lets some of the wood through.
  add_widget(jobs, "menu_background", 640, 360, [](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, 640, 360);
    fill_radial(c.cr(), {320, 150}, 420, Rgba::hex(0x4a3a2c), Rgba::hex(0x1e1814));
    frame_style::panel(c.cr(), 8, 8, 624, 344, Face::WOOD, 10);
    rounded_rect_path(c.cr(), 18, 18, 604, 324, 6);
    fill(c.cr(), Rgba::hex(0x2a221c, 0.85));
  });
  // The full and empty stars differ only in colour, so one can replace the other without a shift.
  add_widget(jobs, "star_full", 16, 16, [](Canvas& c) { symbols::draw(c.cr(), Symbol::STAR, {8, 8}, 15, palette::SELECT_GOLD); });
  add_widget(jobs, "star_empty", 16, 16, [](Canvas& c) { symbols::draw(c.cr(), Symbol::STAR, {8, 8}, 15, palette::TINT_DARK); });
  add_symbol(jobs, widget("arrow_left"), 24, Symbol::ARROW_LEFT, palette::SELECT_GOLD);
  add_symbol(jobs, widget("arrow_right"), 24, Symbol::ARROW_RIGHT, palette::SELECT_GOLD);
  add_symbol(jobs, widget("plus"), 20, Symbol::PLUS, palette::TEAM_GREEN);
  add_symbol(jobs, widget("minus"), 20, Symbol::MINUS, palette::TEAM_RED);
}

void add_system_pictures(JobRegistry& jobs) {
  // The callback paints nothing, so the file is a new one-pixel canvas as it stands.
  jobs.add_picture("resource/system/empty.png", 1, 1, [](Canvas&) {});
  for (const auto& [side, colour] : {std::pair{"left", palette::TEAM_GREEN}, std::pair{"right", palette::TEAM_RED}}) {
    // Before C++20 a lambda cannot capture a structured binding, so the colour is first copied
    // into a plain variable.
    const Rgba c = colour;
    jobs.add_picture(std::string("resource/system/mouse_click_") + side + ".png", 32, 16, [c](Canvas& canvas) {
      ellipse_path(canvas.cr(), 16, 8, 14, 6);
      set_color(canvas.cr(), palette::OUTLINE.with_alpha(0.6));
      cairo_set_line_width(canvas.cr(), 3.0);
      cairo_stroke(canvas.cr());
      // cairo_stroke clears the path, so the ellipse is built again for the second stroke. The 1.8
      // wide colour over the 3.0 wide outline leaves a dark rim of 0.6 on either side.
      ellipse_path(canvas.cr(), 16, 8, 14, 6);
      set_color(canvas.cr(), c);
      cairo_set_line_width(canvas.cr(), 1.8);
      cairo_stroke(canvas.cr());
    });
  }
  jobs.add_picture("resource/ui/message/success_icon.png", 16, 16,
                   [](Canvas& c) { symbols::badge(c.cr(), Symbol::CHECK, {8, 8}, 16, palette::TEAM_GREEN.shade(0.7), Rgba::hex(0xf4ecd8)); });
  jobs.add_picture("resource/ui/message/warn_icon.png", 16, 16, [](Canvas& c) {
    polygon_path(c.cr(), {{8, 1}, {15, 14.5}, {1, 14.5}});
    fill_outlined(c.cr(), palette::SELECT_GOLD, palette::OUTLINE, 1.2);
    // This stroke and the dot below it make the exclamation mark; both must come after the
    // triangle's fill.
    line(c.cr(), {8, 5.5}, {8, 9.5}, 1.8, palette::OUTLINE);
    ellipse_path(c.cr(), 8, 12, 1.0, 1.0);
    fill(c.cr(), palette::OUTLINE);
  });
}

}  // namespace

void add_interface_pieces(JobRegistry& jobs) {
  add_shared_widgets(jobs);
  add_screen_pieces(jobs);
  add_system_pictures(jobs);
}

}  // namespace artgen
