/*
 * Draws each soldier kind in the registry as a stack of its layer sheets, on a grid with the
 * kind's uid below. A kind's attribute values become an ordered list of paths and tints, and each
 * layer is then loaded, tinted and painted over the ones before it. The registry is read after the
 * catalogue walk, which fills it. A layer that can't be loaded is noted and the drawing goes on,
 * so all failures are reported together and the grid is not saved.
 */
#include "tools/artgen/figure_sheet.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/unit/side_mark.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/global_army_data.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/catalogue_walk.h"
#include "tools/artgen/missing_pictures.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

namespace artgen {

namespace {

namespace Layout = sandtable::UnitSheetLayout;
using sandtable::UnitAttributeValues;
using sandtable::UnitConstant::ARMS_TYPE_ENUM::CAVALRY;

constexpr int kScale = 3;
constexpr int kTile = Layout::CELL_SIZE * kScale;
constexpr int kLabel = 14;
// An even count gives each column one side's mark, since a tile's index is then even or odd with
// its column.
constexpr int kColumns = 10;

struct Layer {
  std::string path;
  engine::Color tint;
};

// The layers in the order a unit stacks them, from the back, wearing the mark of `side`.
std::vector<Layer> layers_of(const UnitAttributeValues& values, sandtable::UnitConstant::GROUP_TYPE_ENUM::Value side) {
  const int64_t arms = values.arms_type;
  std::vector<Layer> layers;
  // A record without a uid stands for an empty slot and adds no layer. A row without a colour
  // takes a default Color as its tint.
  auto add = [&](const engine::Dictionary& record) {
    if (record.get("uid", "").as_string().empty()) return;
    const engine::Dictionary row = sandtable::WeaponUtils::get_weapon_json(record);
    const engine::Variant colour = row.get("color", engine::Variant());
    layers.push_back({sandtable::WeaponUtils::get_texture_path(row, arms), colour.is_nil() ? engine::Color() : colour.as_color()});
  };
  // The list order is the painting order, so a horse must come first to lie behind its rider.
  if (arms == CAVALRY) add(values.horse);
  const std::string back_shield = values.b_shield_json.get("uid", "").as_string();
  // The back shield is placed by its uid alone, before the body, so the body covers it. It takes
  // no colour from a row.
  if (!back_shield.empty()) layers.push_back({sandtable::WeaponUtils::get_b_shield_texture_path(back_shield, arms), {}});
  for (const engine::Dictionary* record : {&values.body, &values.shoes, &values.armour}) add(*record);
  const engine::Color mark = sandtable::SideMark::colour_of(side).value_or(engine::Color());
  // The mark goes over the armour but under hair, helmet and weapons. It is added even when the
  // side has no colour of its own, with a default Color.
  layers.push_back({arms == CAVALRY ? sandtable::SideMark::MOUNTED_PATH : sandtable::SideMark::FOOT_PATH, mark});
  for (const engine::Dictionary* record : {&values.hair, &values.helmet, &values.main_weapon, &values.offhand_weapon}) {
    add(*record);
  }
  return layers;
}

// Frame 0 of a layer sheet, multiplied by its tint, onto the figure at (x, y); false when the
// sheet is not there.
bool stack(cairo_t* cr, const std::filesystem::path& file, const engine::Color& tint, double x, double y) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
      cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(sheet.get()) != CAIRO_STATUS_SUCCESS) return false;
  // The canvas is one cell in size, so painting the sheet at (0, 0) keeps just its top left cell.
  // It also gives the tinting its own pixels to change.
  Canvas cell(Layout::CELL_SIZE, Layout::CELL_SIZE);
  cairo_set_source_surface(cell.cr(), sheet.get(), 0, 0);
  cairo_paint(cell.cr());
  // Cairo must finish its drawing before the pixels are touched directly, and must be told
  // afterwards that they changed.
  cairo_surface_flush(cell.surface());
  unsigned char* data = cairo_image_surface_get_data(cell.surface());
  const int stride = cairo_image_surface_get_stride(cell.surface());
  for (int row = 0; row < Layout::CELL_SIZE; ++row) {
    auto* pixels = reinterpret_cast<uint32_t*>(data + row * stride);
    for (int col = 0; col < Layout::CELL_SIZE; ++col) {
      const uint32_t p = pixels[col];
      // Scales one channel and puts it back in its place: 200 with a factor of 0.5 becomes 100.
      // The clamp to 0..1 keeps a channel from overflowing into the next, and keeps the
      // premultiplied colour no greater than its alpha.
      const auto channel = [&](int shift, float factor) {
        return static_cast<uint32_t>(((p >> shift) & 0xff) * std::clamp(factor, 0.0f, 1.0f)) << shift;
      };
      // Alpha is carried over unchanged; the tint's own alpha plays no part.
      pixels[col] = (p & 0xff000000u) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
    }
  }
  cairo_surface_mark_dirty(cell.surface());
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, cell.surface(), 0, 0);
  // Nearest sampling turns each pixel into a clean 3 by 3 block.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  return true;
}

}  // namespace

bool write_figure_sheet(const std::filesystem::path& root, const std::filesystem::path& sheet_file) {
  catalogue_rows();  // prepares the catalogues and the soldier registry
  const engine::Array kinds = sandtable::GlobalArmyData::instance().soldier_dic.keys();
  // Rounds up: 21 kinds take (21 + 9) / 10 = 3 rows.
  const int rows = static_cast<int>((kinds.size() + kColumns - 1) / kColumns);
  Canvas sheet(kColumns * kTile, std::max(1, rows) * (kTile + kLabel));
  cairo_t* cr = sheet.cr();
  shapes::set_color(cr, palette::GRASS);
  cairo_paint(cr);
  MissingPictures missing;
  for (int64_t i = 0; i < kinds.size(); ++i) {
    const std::string uid = kinds[i].as_string();
    const double x = static_cast<double>(i % kColumns) * kTile;
    const double y = static_cast<double>(i / kColumns) * (kTile + kLabel);
    // A kind for which no values come back leaves its tile bare, but its uid is still written
    // below.
    if (const auto values = sandtable::UnitAttributeValuesUtils::instance_by_soldier_uid(uid)) {
      // Neighbours wear the two sides' marks, so each row compares them.
      const auto side = i % 2 == 0 ? sandtable::UnitConstant::GROUP_TYPE_ENUM::PLAYER : sandtable::UnitConstant::GROUP_TYPE_ENUM::ENEMY;
      for (const Layer& layer : layers_of(*values, side)) {
        // The path is relative to the root, as in the game's own data. A failed layer leaves a gap
        // and the next ones are still stacked.
        if (!stack(cr, root / layer.path, layer.tint, x, y)) missing.note(layer.path);
      }
    }
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10.0);
    shapes::set_color(cr, palette::OUTLINE);
    cairo_move_to(cr, x + 4, y + kTile + 10);
    cairo_show_text(cr, uid.substr(0, 30).c_str());
  }
  if (!missing.report(root)) return false;
  std::cout << "artgen: " << kinds.size() << " soldier kinds in " << sheet_file.string() << "\n";
  return sheet.write_png(sheet_file);
}

}  // namespace artgen
