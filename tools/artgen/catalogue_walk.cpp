/*
 * Flattens the game's equipment catalogues into one list of rows for the picture code. The list is
 * built on the first call and shared by later ones, so references to it stay valid.
 */
#include "tools/artgen/catalogue_walk.h"

#include "game/equipment/equipment_catalogue.h"
#include "game/unit/catalogue_preparation.h"
#include "tools/artgen/item_look.h"

namespace artgen {

const std::vector<CatalogueRow>& catalogue_rows() {
  static const std::vector<CatalogueRow> rows = [] {
    sandtable::CataloguePreparation::run();
    std::vector<CatalogueRow> out;
    for (const auto& kind : sandtable::EquipmentCatalogue::all_kinds()) {
      // A kind without a catalogue function adds no rows.
      if (!kind.catalogue) continue;
      for (const engine::DictionaryEntry& entry : kind.catalogue()) {
        const engine::Dictionary row = entry.value.as_dictionary();
        CatalogueRow item;
        item.uid = entry.key.as_string();
        item.kind = kind_of(item.uid);
        item.name = row.get("zh_name", "").as_string();
        // Having the "color" key is enough, whatever its value; a "color_list" counts when it is
        // not empty.
        item.tinted = row.has("color") || !row.get("color_list", engine::Array()).as_array().is_empty();
        item.row = row;
        out.push_back(std::move(item));
      }
    }
    return out;
  }();
  return rows;
}

bool is_hand_weapon_kind(const std::string& kind) { return kind.starts_with("oh_") || kind.starts_with("th_"); }

bool is_shield_kind(const std::string& kind) { return kind == "shield" || kind == "h_shield"; }

}  // namespace artgen
