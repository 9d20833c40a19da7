/*
 * Queues the sheet pictures that make up units: figure layers, shields worn on the back, horses,
 * blood and side marks. One pass over the catalogue gathers rows into maps keyed by output path,
 * which merges rows that resolve to the same picture; a second pass turns the merged entries into
 * jobs. The passes must stay apart, because a later row can still change the tint of an entry.
 * Blood and side marks have fixed paths and skip the maps.
 */
#include <functional>
#include <map>
#include <set>

#include "game/battle/unit/side_mark.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/unit_constant.h"
#include "tools/artgen/catalogue_walk.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/unit_layers.h"
#include "tools/artgen/unit_sheet_drawing.h"

namespace artgen {

namespace {

namespace Layout = sandtable::UnitSheetLayout;
using sandtable::UnitConstant::ARMS_TYPE_ENUM::CAVALRY;
using sandtable::UnitConstant::ARMS_TYPE_ENUM::INFANTRY;

// The layer that draws a row's figure picture.
LayerDraw layer_for(const CatalogueRow& item) {
  // The look is copied into the returned function, which runs later, when the item passed here may
  // be gone.
  const ItemLook look = describe_item(item.uid, item.name, item.tinted);
  const std::string& kind = item.kind;
  if (kind == "body") return [look](cairo_t* cr, const Pose& pose) { unit_layers::body(cr, pose, look); };
  if (kind == "hair") {
    // The style is the number after the last underscore: a uid ending in _12 gives 12. Text there
    // that doesn't start with a number makes stoi throw.
    const int style = std::stoi(item.uid.substr(item.uid.rfind('_') + 1));
    return [look, style](cairo_t* cr, const Pose& pose) { unit_layers::hair(cr, pose, look, style); };
  }
  if (kind == "armour") return [look](cairo_t* cr, const Pose& pose) { unit_layers::armour(cr, pose, look); };
  if (kind == "helmet") return [look](cairo_t* cr, const Pose& pose) { unit_layers::helmet(cr, pose, look); };
  if (kind == "shoes") return [look](cairo_t* cr, const Pose& pose) { unit_layers::shoes(cr, pose, look); };
  if (is_shield_kind(kind)) return [look](cairo_t* cr, const Pose& pose) { unit_layers::offhand(cr, pose, look); };
  if (is_hand_weapon_kind(kind)) {
    return [look](cairo_t* cr, const Pose& pose) { unit_layers::main_weapon(cr, pose, look); };
  }
  // An empty function tells the caller that this kind has no figure layer.
  return nullptr;
}

// Rows that share a picture: the first row draws it, tinted when any of them is.
struct SheetSource {
  CatalogueRow item;
  Layout::Sheet sheet;
};

void add_source(std::map<std::string, SheetSource>& sheets, const std::string& path, const CatalogueRow& item,
                Layout::Sheet sheet) {
  // Without this, rows with no path would merge into one job with an empty file name.
  if (path.empty()) return;
  // try_emplace leaves an existing entry as it is, so catalogue order decides whose uid and name
  // describe a shared picture.
  auto [it, added] = sheets.try_emplace(path, SheetSource{item, sheet});
  if (!added) it->second.item.tinted = it->second.item.tinted || item.tinted;
}

void add_blood_sheets(JobRegistry& jobs) {
  struct Stain {
    const char* name;
    int level;
    int variant;
  };
  constexpr Stain kStains[] = {{"blood_minor_injury_effect", 1, 0},
                               {"blood_injury_effect", 2, 0},
                               {"blood_serious_injury_effect", 3, 0},
                               {"blood_serious_injury_effect", 3, 1}};
  for (const Stain& stain : kStains) {
    for (const bool cavalry : {false, true}) {
      std::string path = std::string("resource/human/skin/") + stain.name + (cavalry ? "_cavalry" : "");
      // The variant number comes after the cavalry suffix and just at level 3, where two stains
      // share a name: blood_serious_injury_effect_cavalry_1.png.
      if (stain.level == 3) path += "_" + std::to_string(stain.variant);
      add_layer_sheet(jobs, path + ".png", cavalry ? Layout::Sheet::MOUNTED : Layout::Sheet::FOOT,
                      [stain](cairo_t* cr, const Pose& pose) { unit_layers::blood(cr, pose, stain.level, stain.variant); });
    }
  }
}

void add_side_mark_sheets(JobRegistry& jobs) {
  add_layer_sheet(jobs, sandtable::SideMark::FOOT_PATH, Layout::Sheet::FOOT, unit_layers::side_mark);
  add_layer_sheet(jobs, sandtable::SideMark::MOUNTED_PATH, Layout::Sheet::MOUNTED, unit_layers::side_mark);
}

}  // namespace

void add_unit_sheets(JobRegistry& jobs) {
  std::map<std::string, SheetSource> sheets;
  std::map<std::string, SheetSource> horses;
  std::map<std::string, SheetSource> back_shields;
  for (const CatalogueRow& item : catalogue_rows()) {
    if (!item.row.has("texture_path")) continue;
    const engine::Dictionary resolved = sandtable::WeaponUtils::get_weapon_json_by_uid(item.uid);
    const std::string mounted = sandtable::WeaponUtils::get_texture_path(resolved, CAVALRY);
    if (item.kind == "horse") {
      add_source(horses, sandtable::WeaponUtils::get_texture_path(resolved, INFANTRY), item, Layout::Sheet::FOOT);
      add_source(horses, mounted, item, Layout::Sheet::MOUNTED);
      continue;
    }
    // The layer built here is just a test of the kind and is thrown away; the real one is built
    // after merging, when tinted is final.
    if (!layer_for(item)) continue;
    add_source(sheets, sandtable::WeaponUtils::get_texture_path(resolved, INFANTRY), item, Layout::Sheet::FOOT);
    add_source(sheets, mounted, item, Layout::Sheet::MOUNTED);
    // A shield has a second picture for either arms type, drawn on the back instead of in the
    // hand, so it enters both maps.
    if (is_shield_kind(item.kind)) {
      add_source(back_shields, sandtable::WeaponUtils::get_b_shield_texture_path(item.uid, INFANTRY), item,
                 Layout::Sheet::FOOT);
      add_source(back_shields, sandtable::WeaponUtils::get_b_shield_texture_path(item.uid, CAVALRY), item,
                 Layout::Sheet::MOUNTED);
    }
  }
  for (const auto& [path, source] : sheets) add_layer_sheet(jobs, path, source.sheet, layer_for(source.item));
  for (const auto& [path, source] : back_shields) {
    const ItemLook look = describe_item(source.item.uid, source.item.name, source.item.tinted);
    add_layer_sheet(jobs, path, source.sheet,
                    [look](cairo_t* cr, const Pose& pose) { unit_layers::back_shield(cr, pose, look); });
  }
  for (const auto& [path, source] : horses) {
    const ItemLook look = describe_item(source.item.uid, source.item.name, source.item.tinted);
    add_horse_sheet(jobs, path, source.sheet,
                    [look](cairo_t* cr, const HorsePose& pose) { unit_layers::horse(cr, pose, look); });
  }
  add_blood_sheets(jobs);
  add_side_mark_sheets(jobs);
}

}  // namespace artgen
