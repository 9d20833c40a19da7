#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/artgen/canvas.h"

// Pictograms for icons and badges, each drawn into a square of `size` around `center` in
// one colour with a dark outline.
namespace artgen::symbols {

enum class Symbol {
  CROSS, BLADE, EYE, BOOT, HAMMER, COINS, SACK, SCROLL, SWORD, BOW, HORSE_HEAD, SHIELD, TENT,
  CROSSED_SWORDS, ARROW_UP, PLAY, PAUSE, PERSON, FLAG, CHECK, STOP, WHEEL, HEART, STAR, CRATE,
  ANCHOR, PLUS, MINUS, CLOSE, ARROW_LEFT, ARROW_RIGHT, GEAR, LEAF, MOON, SUN, RAIN, PIKE,
};

void draw(cairo_t* cr, Symbol symbol, Point center, double size, const Rgba& colour);

// A round badge: slate face, gold rim, the symbol in the middle.
void badge(cairo_t* cr, Symbol symbol, Point center, double size, const Rgba& face, const Rgba& colour);

}  // namespace artgen::symbols
