#pragma once

#include <string>
#include <vector>

#include "engine/core/variant.h"

namespace artgen {

// One row of the game's equipment catalogues, as the pictures need it.
struct CatalogueRow {
  std::string uid;
  std::string kind;
  std::string name;
  engine::Dictionary row;
  // The row carries a colour (fixed or a list): its pictures are drawn in greys.
  bool tinted = false;
};

// Every row of every catalogue, in table order; the catalogues are prepared first.
const std::vector<CatalogueRow>& catalogue_rows();

bool is_hand_weapon_kind(const std::string& kind);
bool is_shield_kind(const std::string& kind);

}  // namespace artgen
