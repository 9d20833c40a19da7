#pragma once

#include <cairo.h>

#include "tools/artgen/canvas.h"

// The one frame style of the interface: dark wood or slate faces, a light border, gold for
// what is selected.
namespace artgen::frame_style {

enum class Face { WOOD, SLATE, PARCHMENT };

void panel(cairo_t* cr, double x, double y, double w, double h, Face face, double radius = 5.0);
void button(cairo_t* cr, double x, double y, double w, double h);
void hexagon(cairo_t* cr, double cx, double cy, double radius, Face face);
// A gold selection frame inside the rectangle.
void selection(cairo_t* cr, double x, double y, double w, double h, double radius = 4.0);

}  // namespace artgen::frame_style
