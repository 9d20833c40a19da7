/*
 * Picks a sound pool by the weapon's name prefix, but only for attack sounds.
 */
#include "game/battle/unit/sound_utils.h"

#include "game/equipment/weapon_utils.h"
#include "game/state/sound_constants.h"

namespace sandtable::SoundUtils {

std::string_view get_sfx_detail_type_enum(std::string_view sfx_type, std::string_view weapon_uid) {
  namespace Detail = SoundConstants::SFX_DETAIL_TYPE_ENUM;
  // What comes back here views the caller's own text, so it must not outlive that text.
  if (sfx_type != SoundConstants::SFX_TYPE_ENUM::ATTACK) return sfx_type;
  const engine::String prefix = WeaponUtils::get_name_prefix(weapon_uid);
  if (prefix == "th_bow") return Detail::BOW_ATTACK;
  if (prefix == "th_crossbow") return Detail::CROSSBOW_ATTACK;
  return Detail::DEFAULT_ATTACK;
}

}  // namespace sandtable::SoundUtils
