#pragma once

#include <cairo.h>

#include "tools/artgen/item_look.h"

// Weapons and shields on their own, drawn at a grip point along an angle; both the figure
// layers and the icons use them, so an item looks the same in the hand and in the inventory.
namespace artgen::gear_shapes {

// `scale` 1 is figure size; `pull` draws a bow's string (0 to 1).
void weapon(cairo_t* cr, const ItemLook& look, Point grip, double angle, double scale, double pull = 0.0);
// Resting angle of a weapon kind when carried.
double rest_angle(const std::string& kind);
// A shield facing the viewer, centred on `center`.
void shield(cairo_t* cr, const ItemLook& look, Point center, double scale);
// A missile in flight pointing right, centred: arrows, bolts, javelins, stones.
void missile(cairo_t* cr, const ItemLook& look, Point center, double scale);

}  // namespace artgen::gear_shapes
