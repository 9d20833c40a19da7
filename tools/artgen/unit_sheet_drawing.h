#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "game/unit/unit_sheet_layout.h"
#include "tools/artgen/job_registry.h"
#include "tools/artgen/unit_pose.h"

namespace artgen {

using LayerDraw = std::function<void(cairo_t*, const Pose&)>;
using HorseDraw = std::function<void(cairo_t*, const HorsePose&)>;

// Draws a layer into every cell an animation of the sheet names; a cell shared by several
// animations is drawn by the first of them in the table.
void draw_layer_sheet(cairo_t* cr, sandtable::UnitSheetLayout::Sheet sheet, const LayerDraw& draw);
// The horse's own animations; their rows fit either grid.
void draw_horse_sheet(cairo_t* cr, const HorseDraw& draw);

void add_layer_sheet(JobRegistry& jobs, std::string path, sandtable::UnitSheetLayout::Sheet sheet, LayerDraw draw);
// Horse sheets carry the horse's own animations: on the mounted grid under a rider, and on the
// foot grid for the hidden horse layer of a rider set up on foot.
void add_horse_sheet(JobRegistry& jobs, std::string path, sandtable::UnitSheetLayout::Sheet sheet, HorseDraw draw);

}  // namespace artgen
