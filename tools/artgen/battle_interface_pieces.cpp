/*
 * Registers the pictures of the battle interface. Each helper gives the registry a path, a pixel
 * size and a painter that fills a canvas of that size, so the coordinates in a painter belong to
 * the size beside it and both must change together. Painters copy the values they use, since they
 * run after the helper has returned.
 */
#include <string>

#include "game/battle/scene/interface/battle_interface_art.h"
#include "tools/artgen/frame_style.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/symbols.h"

// The battle's panels: the strength bar, the group cards, the end page's rows and the
// buttons and switches beside the battlefield.
namespace artgen {

namespace {

using namespace shapes;
using frame_style::Face;
using symbols::Symbol;
namespace Art = sandtable::BattleInterfaceArt;

// The gradient runs from 1.3 times the colour at the top to 0.75 at the bottom and is the same in
// each column, so a bar can be cut or stretched sideways without showing it.
void add_bar(JobRegistry& jobs, const std::string& path, int w, int h, Rgba colour) {
  jobs.add_picture(path, w, h, [=](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, w, h);
    fill_vertical_gradient(c.cr(), 0, h, colour.shade(1.3), colour.shade(0.75));
  });
}

void add_icon(JobRegistry& jobs, const std::string& path, int size, Symbol symbol, Rgba colour) {
  jobs.add_picture(path, size, size, [=](Canvas& c) {
    // The symbol is asked for two pixels smaller than the picture: a 24 pixel icon gets size 22
    // around (12, 12).
    symbols::draw(c.cr(), symbol, {size / 2.0, size / 2.0}, size - 2.0, colour);
  });
}

void add_strength_bar(JobRegistry& jobs) {
  jobs.add_picture(Art::image("strength_bar_frame"), 594, 16, [](Canvas& c) {
    // Cairo centres a stroke on its path, so the half-pixel inset makes the one-pixel outline
    // cover whole pixels, from 0 to 594 across, instead of blurring over two.
    rounded_rect_path(c.cr(), 0.5, 0.5, 593, 15, 4);
    fill_outlined(c.cr(), Rgba::hex(0x201a18, 0.85), palette::OUTLINE, 1.0);
  });
  add_bar(jobs, Art::image("strength_bar_own"), 64, 10, palette::TEAM_BLUE);
  add_bar(jobs, Art::image("strength_bar_ally"), 64, 10, palette::TEAM_GREEN);
  add_bar(jobs, Art::image("strength_bar_enemy"), 64, 10, palette::TEAM_RED);
  jobs.add_picture(Art::image("strength_bar_mid"), 64, 16,
                   [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 64, 16, Face::WOOD, 4); });
}

void add_group_cards(JobRegistry& jobs) {
  jobs.add_picture(Art::image("organize_item_background"), 60, 50,
                   [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 60, 50, Face::SLATE, 5); });
  jobs.add_picture(Art::image("organize_item_select"), 60, 50,
                   [](Canvas& c) { frame_style::selection(c.cr(), 0, 0, 60, 50, 5); });
  jobs.add_picture(Art::image("organize_item_count_icon"), 30, 14, [](Canvas& c) {
    // Centred at x 6 in a picture 30 wide, the figure keeps to the left and leaves the rest
    // transparent.
    symbols::draw(c.cr(), Symbol::PERSON, {6, 7}, 12, palette::CLOTH);
  });
  jobs.add_picture(Art::image("organize_count_bar_under"), 52, 5, [](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, 52, 5);
    fill_outlined(c.cr(), Rgba::hex(0x201a18), palette::OUTLINE, 1.0);
  });
  // Same 52 by 5 as the strip under it, so the two line up when laid on each other; the
  // lost-health pair below shares 22 by 4 likewise.
  add_bar(jobs, Art::image("organize_count_bar_fill"), 52, 5, palette::TEAM_GREEN);
  jobs.add_picture(Art::image("hero_hp_lost_under"), 22, 4, [](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, 22, 4);
    fill(c.cr(), Rgba::hex(0x201a18, 0.7));
  });
  add_bar(jobs, Art::image("hero_hp_lost_fill"), 22, 4, palette::BLOOD);
}

void add_end_page(JobRegistry& jobs) {
  jobs.add_picture(Art::image("battle_end_banner"), 200, 38, [](Canvas& c) {
    // The points at x 188 and 12 on the middle line y 19 cut a notch into each end, which gives
    // the ribbon its forked tails.
    polygon_path(c.cr(), {{0, 4}, {200, 4}, {188, 19}, {200, 34}, {0, 34}, {12, 19}});
    fill_outlined(c.cr(), palette::TEAM_RED.shade(0.55), palette::GOLD, 1.5);
  });
  jobs.add_picture(Art::image("statistics_row_background"), 136, 56,
                   [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 136, 56, Face::SLATE, 4); });
  add_icon(jobs, Art::image("serious_injury_icon"), 20, Symbol::HEART, palette::TEAM_RED);
  add_icon(jobs, Art::image("death_icon"), 20, Symbol::CROSS, palette::STONE);
}

void add_buttons(JobRegistry& jobs) {
  // Radius 19 around the centre of a 40 pixel picture leaves one pixel free for the outline.
  jobs.add_picture(Art::button_image("switch_button_background"), 40, 40,
                   [](Canvas& c) { frame_style::hexagon(c.cr(), 20, 20, 19, Face::SLATE); });
  add_icon(jobs, Art::button_image("remote_icon"), 24, Symbol::BOW, palette::SELECT_GOLD);
  add_icon(jobs, Art::button_image("melee_icon"), 24, Symbol::SWORD, palette::STEEL);
  add_icon(jobs, Art::button_image("attack_door_icon"), 24, Symbol::HAMMER, palette::TEAM_RED);
  add_icon(jobs, Art::button_image("open_close_door_icon"), 24, Symbol::FLAG, palette::SELECT_GOLD);
  add_icon(jobs, Art::button_image("call_worker_icon"), 24, Symbol::PERSON, palette::SELECT_GOLD);
  add_icon(jobs, Art::button_image("move_type_icon"), 24, Symbol::BOOT, palette::CLOTH);
  add_icon(jobs, Art::button_image("region_icon"), 24, Symbol::EYE, palette::CLOTH);
  add_icon(jobs, Art::button_image("time_slow_icon"), 24, Symbol::WHEEL, palette::CLOTH);
}

}  // namespace

// The four groups share nothing but the registry, so their order only sets the order of the jobs.
void add_battle_interface_pieces(JobRegistry& jobs) {
  add_strength_bar(jobs);
  add_group_cards(jobs);
  add_end_page(jobs);
  add_buttons(jobs);
}

}  // namespace artgen
