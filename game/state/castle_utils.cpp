/*
 * Maps a shop key to its displayed title by exact, case-sensitive comparison, so the keys must
 * match these spellings.
 */
#include "game/state/castle_utils.h"

namespace sandtable::CastleUtils {

engine::String get_title(const engine::String& shop_key) {
  if (shop_key == "weapon_shop") return "武器店";
  if (shop_key == "armour_shop") return "盔甲店";
  if (shop_key == "horse_shop") return "马市";
  return "";
}

}  // namespace sandtable::CastleUtils
