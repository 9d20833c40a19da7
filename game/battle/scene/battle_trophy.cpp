/*
 * Draws the spoils of a battle and prices them. _get_trophy_goods_list rolls once for each piece
 * and then gives the successes their quality; priced_trophies later groups them and sorts by
 * price. Quality has to come before grouping, since it is part of the item record that is compared
 * and priced.
 */
#include "game/battle/scene/battle_trophy.h"

#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/sort_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable::BattleTrophy {

engine::Array _get_trophy_goods_list(const std::vector<const BSTeamUnitNode*>& enemy_units,
                                     const std::vector<engine::Array>& enemy_goods_lists, double kill_ratio) {
  engine::Array trophies;
  // Worn equipment and carried goods have separate base chances, and both are scaled by the kill
  // ratio, so a ratio of 0.5 halves each chance.
  _handle_drop_goods(trophies, UnitUtils::get_equip_json_list_by_node(enemy_units),
                     UnitConfig::GOODS_EQUIP_DROP_PROBABILITY_BELONGINGS * kill_ratio);
  for (const engine::Array& goods_list : enemy_goods_lists) {
    _handle_drop_goods(trophies, goods_list, UnitConfig::GOODS_CARRY_DROP_PROBABILITY_BELONGINGS * kill_ratio);
  }
  _handle_trophy_quality(trophies);
  return trophies;
}

void _handle_drop_goods(engine::Array& result, const engine::Array& goods_list, double chance) {
  for (const engine::Variant& entry : goods_list) {
    const engine::Dictionary goods = entry.as_dictionary();
    const int64_t count = goods.get("count").as_int();
    // A stack of 3 gets three separate draws and can yield from none to three trophies. A count of
    // zero yields nothing.
    for (int64_t i = 0; i < count; ++i) {
      if (!CommonUtils::probability_true02(chance)) continue;
      // The deep copy gives each trophy its own record, so the quality written later reaches
      // neither the enemy's item nor another trophy.
      result.append(engine::Dictionary{{"weapon_dic", goods.get("weapon_dic").as_dictionary().duplicate(true)},
                                       {"count", 1}});
    }
  }
}

void _handle_trophy_quality(const engine::Array& trophies) {
  for (const engine::Variant& entry : trophies) {
    engine::Dictionary record = entry.as_dictionary().get("weapon_dic").as_dictionary();
    // Food is passed over and keeps the record it was copied with.
    if (WeaponUtils::get_name_prefix(record.get("uid").string_ref()) == WeaponConstant::UID_PREFIX_FOOD) continue;
    record["quality"] = static_cast<int64_t>(WeaponUtils::random_quality());
  }
}

int64_t _get_trophy_money(double money) {
  // The cast drops the fraction, so a share of 12.9 pays 12.
  return static_cast<int64_t>(money * UnitConfig::TROPHY_MONEY_DROP_PROBABILITY);
}

engine::Array priced_trophies(const engine::Array& trophies) {
  engine::Array grouped = WeaponUtils::group_by_weapon_dic(trophies);
  if (grouped.size() == 0) return grouped;
  for (const engine::Variant& entry : grouped) {
    engine::Dictionary record = entry.as_dictionary().get("weapon_dic").as_dictionary();
    record["price"] = WeaponUtils::get_price(record);
  }
  grouped.sort_custom(SortUtils::sort_by_weapon_dic_price_desc);
  return grouped;
}

}  // namespace sandtable::BattleTrophy
