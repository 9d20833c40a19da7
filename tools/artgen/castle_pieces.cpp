/*
 * Registers the castle menu's pictures as jobs, each a path, a size and a function that paints a
 * canvas of that size. Plain icons go through one helper that centres a symbol, and cards through
 * another that lays a tinted band over a panel. The remaining pictures paint themselves with the
 * shared frame and symbol code.
 */
#include <string>

#include "tools/artgen/frame_style.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/symbols.h"

// The castle menu's pictures: its button icons, the option mark, the recruit card, the annex
// cards' backgrounds and stars, and the hired engineers' portrait.
namespace artgen {

namespace {

using namespace shapes;
using frame_style::Face;
using symbols::Symbol;

// The lambda copies size, symbol and colour, so it stays usable after this call returns. The
// symbol is asked for two pixels smaller than the picture: a 16 pixel icon gets size 14 around (8,
// 8).
void add_symbol(JobRegistry& jobs, const std::string& path, int size, Symbol symbol, const Rgba& colour) {
  jobs.add_picture(path, size, size,
                   [=](Canvas& c) { symbols::draw(c.cr(), symbol, {size / 2.0, size / 2.0}, size - 2.0, colour); });
}

void add_menu_icons(JobRegistry& jobs) {
  struct Icon {
    const char* file;
    Symbol symbol;
    Rgba colour;
  };
  const std::string folder = "resource/ws/interface/castle_menu/";
  // Each row pairs a file name with its symbol and colour, so a new icon of this size needs just
  // one more row here.
  for (const Icon& icon : {Icon{"town.png", Symbol::PERSON, palette::WALL}, Icon{"manage.png", Symbol::HAMMER, palette::GOLD},
                           Icon{"weapon_shop.png", Symbol::SWORD, palette::STEEL},
                           Icon{"armour_shop.png", Symbol::SHIELD, palette::STEEL},
                           Icon{"horse_shop.png", Symbol::HORSE_HEAD, palette::LEATHER},
                           Icon{"sundries_shop.png", Symbol::SACK, palette::CLOTH},
                           Icon{"leave.png", Symbol::FLAG, palette::TEAM_RED}}) {
    add_symbol(jobs, folder + icon.file, 16, icon.symbol, icon.colour);
  }
  // The check mark is drawn after the frame and so lies over it, near the top right corner. Its
  // centre (44, 8) is fixed for a 52 by 44 picture and must move if that size changes.
  jobs.add_picture(folder + "option_selected.png", 52, 44, [](Canvas& c) {
    frame_style::selection(c.cr(), 0, 0, 52, 44, 5);
    symbols::draw(c.cr(), Symbol::CHECK, {44, 8}, 10, palette::SELECT_GOLD);
  });
}

// A card face with a darker band at the bottom, tinted by what the card stands for.
void card(Canvas& c, Face face, const Rgba& band) {
  const double w = c.width();
  const double h = c.height();
  frame_style::panel(c.cr(), 0, 0, w, h, face, 5);
  // The band keeps 4 pixels clear at the sides and the bottom. On a 144 by 90 card it runs from x
  // 4 to 140 and from y 66 to 86. A band colour with alpha below 1 lets the face show through.
  rounded_rect_path(c.cr(), 4, h - 24, w - 8, 20, 3);
  fill(c.cr(), band);
}

void add_cards(JobRegistry& jobs) {
  jobs.add_picture("resource/ui/conscription/recruit_card.png", 80, 76,
                   [](Canvas& c) { card(c, Face::SLATE, Rgba{0, 0, 0, 0.28}); });
  add_symbol(jobs, "resource/ui/conscription/money_icon.png", 16, Symbol::COINS, palette::GOLD);
  const std::string folder = "resource/ws/interface/";
  jobs.add_picture(folder + "annex_card_active.png", 144, 90,
                   [](Canvas& c) { card(c, Face::WOOD, palette::GRASS_DARK.with_alpha(0.6)); });
  jobs.add_picture(folder + "annex_card_building.png", 144, 90,
                   [](Canvas& c) { card(c, Face::WOOD, palette::SELECT_GOLD.shade(0.6).with_alpha(0.6)); });
  jobs.add_picture(folder + "annex_card_finish.png", 144, 90,
                   [](Canvas& c) { card(c, Face::SLATE, palette::TEAM_BLUE.shade(0.6).with_alpha(0.6)); });
  add_symbol(jobs, "resource/ws/menu/build_star_icon.png", 16, Symbol::STAR, palette::SELECT_GOLD);
  // Hired engineers share one portrait: a hammer on a slate badge.
  jobs.add_picture(folder + "extra_hero_avatar.png", 24, 24, [](Canvas& c) {
    symbols::badge(c.cr(), Symbol::HAMMER, {12, 12}, 24, palette::PANEL_SLATE, palette::GOLD);
  });
}

}  // namespace

void add_castle_pieces(JobRegistry& jobs) {
  add_menu_icons(jobs);
  add_cards(jobs);
}

}  // namespace artgen
