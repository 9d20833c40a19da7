/*
 * Draws sprite sheets cell by cell and wraps a sheet as a picture job. The two draw functions walk
 * an animation table, clip the context to one cell, work out that frame's pose and pass both to
 * the caller's drawing function, which then works in cell pixels from 0, 0. The add functions just
 * queue: drawing happens when the job runs with its canvas.
 */
#include "tools/artgen/unit_sheet_drawing.h"

#include <set>

namespace artgen {

namespace {

namespace Layout = sandtable::UnitSheetLayout;

template <typename Animations, typename DrawCell>
void for_each_cell(const Animations& animations, DrawCell draw_cell) {
  std::set<int> drawn;
  for (const Layout::SheetAnimation& animation : animations) {
    for (int frame = 0; frame < animation.frames; ++frame) {
      // Painting a shared cell twice would put two poses on top of each other.
      if (!drawn.insert(Layout::cell_index(animation, frame)).second) continue;
      draw_cell(animation, frame);
    }
  }
}

class CellFrame {
 public:
  CellFrame(cairo_t* cr, const Layout::SheetAnimation& animation, int frame) : cr_(cr) {
    cairo_save(cr_);
    // Frame 2 of an animation with first_column 4 and row 3 lands 6 cells right and 3 cells down.
    cairo_translate(cr_, (animation.first_column + frame) * Layout::CELL_SIZE, animation.row * Layout::CELL_SIZE);
    cairo_rectangle(cr_, 0, 0, Layout::CELL_SIZE, Layout::CELL_SIZE);
    cairo_clip(cr_);
  }
  // Undoes the move and the clip; otherwise the next cell's clip would be cut down by this one.
  ~CellFrame() { cairo_restore(cr_); }
  CellFrame(const CellFrame&) = delete;
  CellFrame& operator=(const CellFrame&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace

void draw_layer_sheet(cairo_t* cr, Layout::Sheet sheet, const LayerDraw& draw) {
  for_each_cell(Layout::animations_of(sheet), [&](const Layout::SheetAnimation& animation, int frame) {
    CellFrame cell(cr, animation, frame);
    draw(cr, pose_for(sheet, animation.name, frame, animation.frames));
  });
}

void draw_horse_sheet(cairo_t* cr, const HorseDraw& draw) {
  for_each_cell(Layout::HORSE_ANIMATIONS, [&](const Layout::SheetAnimation& animation, int frame) {
    CellFrame cell(cr, animation, frame);
    draw(cr, horse_pose_for(animation.name, frame, animation.frames));
  });
}

void add_layer_sheet(JobRegistry& jobs, std::string path, Layout::Sheet sheet, LayerDraw draw) {
  jobs.add_picture(std::move(path), Layout::sheet_width(), Layout::sheet_height(sheet),
                   [sheet, draw = std::move(draw)](Canvas& canvas) { draw_layer_sheet(canvas.cr(), sheet, draw); });
}

void add_horse_sheet(JobRegistry& jobs, std::string path, Layout::Sheet sheet, HorseDraw draw) {
  jobs.add_picture(std::move(path), Layout::sheet_width(), Layout::sheet_height(sheet),
                   [sheet, draw = std::move(draw)](Canvas& canvas) { draw_horse_sheet(canvas.cr(), draw); });
}

}  // namespace artgen
