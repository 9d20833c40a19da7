/*
 * Loads the PNG files already written for a set of jobs and lays them out on one labelled grid.
 * Each picture is scaled to fit a checkered square; a unit sheet is cut down to its first cell.
 * Files that fail to load are collected along the way, so one run names them all, and the grid is
 * saved after that check has passed.
 */
#include "tools/artgen/contact_sheet.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "game/unit/unit_sheet_layout.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/missing_pictures.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

namespace artgen {

namespace {

constexpr int kTile = 160;
constexpr int kLabel = 26;
constexpr int kColumns = 12;
// 1200 tiles make 100 rows of 186 pixels, a sheet 18600 pixels high, which stays under cairo's
// limit of 32767 for an image side.
constexpr int kMaxTiles = kColumns * 100;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
namespace Layout = sandtable::UnitSheetLayout;

// A unit sheet is shown by its first cell, large enough to judge; other pictures whole.
bool is_unit_sheet(int width, int height) {
  // Recognised by its exact size alone, so another picture of the same size would be cut to one
  // cell too.
  return width == Layout::sheet_width() &&
         (height == Layout::sheet_height(Layout::Sheet::FOOT) || height == Layout::sheet_height(Layout::Sheet::MOUNTED));
}

void draw_checker(cairo_t* cr, double x, double y, double size) {
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      cairo_rectangle(cr, x + i * size / 8, y + j * size / 8, size / 8, size / 8);
      shapes::set_color(cr, (i + j) % 2 ? Rgba::hex(0x6c6c74) : Rgba::hex(0x5c5c64));
      cairo_fill(cr);
    }
  }
}

void draw_label(cairo_t* cr, const std::string& path, double x, double y) {
  // The file's own name, and its folder above it.
  const size_t slash = path.rfind('/');
  const std::string file = path.substr(slash + 1);
  // Skips nine characters, the length of "resource/", or fewer when the folder is shorter. For
  // "resource/ui/conscription/money_icon.png" the lines read "ui/conscription" and
  // "money_icon.png".
  const std::string folder = path.substr(0, slash).substr(std::min<size_t>(9, slash));
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9.0);
  shapes::set_color(cr, Rgba::hex(0xa0a0a0));
  cairo_move_to(cr, x + 2, y + 10);
  cairo_show_text(cr, folder.substr(0, 30).c_str());
  shapes::set_color(cr, Rgba::hex(0xf0f0f0));
  cairo_move_to(cr, x + 2, y + 21);
  cairo_show_text(cr, file.substr(0, 30).c_str());
}

}  // namespace

bool write_contact_sheet(const std::vector<const Job*>& jobs, const std::filesystem::path& root,
                         const std::filesystem::path& sheet_file) {
  std::vector<const Job*> pictures;
  for (const Job* job : jobs) {
    if (job->kind == AssetKind::PICTURE) pictures.push_back(job);
  }
  if (pictures.size() > kMaxTiles) {
    std::cerr << "artgen: " << pictures.size() << " pictures; the sheet shows the first " << kMaxTiles
              << " (narrow it with --only)\n";
    pictures.resize(kMaxTiles);
  }
  // Rounds up, so 13 pictures take (13 + 11) / 12 = 2 rows. With no pictures the sheet below still
  // gets one row and a valid size.
  const int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
  Canvas sheet(kColumns * kTile, std::max(1, rows) * (kTile + kLabel));
  cairo_t* cr = sheet.cr();
  shapes::set_color(cr, Rgba::hex(0x26262c));
  cairo_paint(cr);
  int shown = 0;
  MissingPictures missing;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const double x = static_cast<double>(i % kColumns) * kTile;
    const double y = static_cast<double>(i / kColumns) * (kTile + kLabel);
    const std::filesystem::path file = JobRegistry::file_of(root, *pictures[i]);
    SurfacePtr picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    draw_label(cr, pictures[i]->path, x, y + kTile);
    // Cairo returns a surface in an error state, not null, when a file can't be read, so the
    // status is what tells.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
      missing.note(pictures[i]->path);
      continue;
    }
    const double inner = kTile - 8;
    draw_checker(cr, x + 4, y + 4, inner);
    const bool sheet = is_unit_sheet(cairo_image_surface_get_width(picture.get()),
                                     cairo_image_surface_get_height(picture.get()));
    const int width = sheet ? Layout::CELL_SIZE : cairo_image_surface_get_width(picture.get());
    const int height = sheet ? Layout::CELL_SIZE : cairo_image_surface_get_height(picture.get());
    // The tighter side decides: with an inner square of 152, a 304 by 152 picture shrinks to 0.5
    // and a 16 by 16 one grows to 9.5.
    const double scale = std::min(inner / width, inner / height);
    // Undoes the shift, scale and clip at the end of this pass; otherwise the next tile would be
    // drawn inside this one.
    Saved saved(cr);
    cairo_translate(cr, x + 4 + (inner - width * scale) / 2, y + 4 + (inner - height * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The clip keeps the other cells of a unit sheet from spilling over the neighbouring tiles.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source. Shrinking is
    // smoothed, while enlarged pixels keep hard edges.
    cairo_pattern_set_filter(cairo_get_source(cr), scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    ++shown;
  }
  if (!missing.report(root)) return false;
  if (shown == 0) {
    std::cerr << "artgen: no picture to show\n";
    return false;
  }
  std::cout << "artgen: contact sheet of " << shown << " pictures in " << sheet_file.string() << "\n";
  return sheet.write_png(sheet_file);
}

}  // namespace artgen
