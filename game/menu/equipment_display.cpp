/*
 * Picks an item's shown name and its marker's tint from the quality grade, keeping no state of its
 * own.
 */
#include "game/menu/equipment_display.h"

#include "engine/render/canvas_item.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"

namespace sandtable::EquipmentDisplay {

engine::String display_name(const engine::Dictionary& values, const engine::String& uid) {
  const int64_t quality = values.get("quality", WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON).as_int();
  const bool plain = quality == WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON ||
                     WeaponUtils::get_name_prefix(uid) == WeaponConstant::UID_PREFIX_TREASURE;
  // If the chosen key is absent, the uid itself becomes the name.
  return values.get(plain ? "zh_name" : "special_name", uid).as_string();
}

void mark_quality(engine::CanvasItem& marker, const engine::Variant& quality) {
  // Nil is tested first, so as_int is asked only of a real value; an unknown grade gives no colour
  // and ends up hidden too.
  const auto color = quality.is_nil() ? std::nullopt : WeaponUtils::get_quality_color(quality.as_int());
  const bool shown = color && quality.as_int() != WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON;
  marker.set_visible(shown);
  if (shown) marker.set_self_modulate(*color);
}

}  // namespace sandtable::EquipmentDisplay
