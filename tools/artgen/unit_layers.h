#pragma once

#include <cairo.h>

#include "tools/artgen/item_look.h"
#include "tools/artgen/unit_pose.h"

// One function per layer of a unit figure, each drawing its part on a skeleton pose in one
// 64 px cell, facing right.
namespace artgen::unit_layers {

void body(cairo_t* cr, const Pose& pose, const ItemLook& look);
// Styles 1 to 7 of the hair catalogue.
void hair(cairo_t* cr, const Pose& pose, const ItemLook& look, int style);
void armour(cairo_t* cr, const Pose& pose, const ItemLook& look);
void helmet(cairo_t* cr, const Pose& pose, const ItemLook& look);
void shoes(cairo_t* cr, const Pose& pose, const ItemLook& look);
void main_weapon(cairo_t* cr, const Pose& pose, const ItemLook& look);
void offhand(cairo_t* cr, const Pose& pose, const ItemLook& look);
void back_shield(cairo_t* cr, const Pose& pose, const ItemLook& look);
// Wound stains: level 1 minor, 2 injured, 3 serious (variant 0 or 1).
void blood(cairo_t* cr, const Pose& pose, int level, int variant);
void horse(cairo_t* cr, const HorsePose& pose, const ItemLook& look);
// The side's tabard over the armour and the pennant on the back, light for the side's tint.
void side_mark(cairo_t* cr, const Pose& pose);

}  // namespace artgen::unit_layers
