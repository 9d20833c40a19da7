/*
 * Shares battle experience among a team and applies what it brings. Each unit's share goes into
 * its record first; heroes then advance their weapon practice and, last, their level, which reads
 * the experience just added. Records are dictionaries whose copies share their contents, so the
 * functions write through their by-value parameters and return nothing.
 */
#include "game/battle/scene/battle_experience.h"

#include <array>
#include <string_view>

#include "game/state/global_common_data.h"
#include "game/state/message_constants.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable::BattleExperience {

namespace {

constexpr std::array<std::string_view, 5> kBaseAttributes = {"strength", "agile", "physical", "intellect", "charm"};

bool is_campaign() {
  return GlobalCommonData::instance().current_game_mode == CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE;
}

void add_int(engine::Dictionary record, const engine::String& key, int64_t amount) {
  record[key] = record.get(key, 0).as_int() + amount;
}

// A sandbox hero who is not the player's own grows by itself: its base attributes follow its
// new level.
void grow_base_attributes(engine::Dictionary hero_json) {
  // Must already be the new level. The values are worked out afresh from the initial and potential
  // ones, not added to the present base, so whatever the base fields held is overwritten.
  const int64_t level = hero_json.get("other_level").as_int();
  for (std::string_view attribute : kBaseAttributes) {
    const engine::String suffix(attribute);
    hero_json["base_" + suffix] = UnitUtils::get_base_prop(hero_json.get("init_base_" + suffix).as_int(),
                                                          hero_json.get("potential_base_" + suffix).as_int(), level);
  }
}

}  // namespace

void _my_team_get_exp(const engine::Array& team_data, int64_t acquire_exp) {
  if (team_data.size() == 0) return;
  // Whole division by every entry, including those skipped below: 100 among 3 gives 33 each, and
  // the remainder is dropped. The check above keeps an empty team from dividing by zero.
  const int64_t average = acquire_exp / team_data.size();
  for (const engine::Variant& entry : team_data) {
    engine::Dictionary unit_json = entry.as_dictionary();
    const bool hero = UnitUtils::is_hero(unit_json);
    if (hero) {
      // A hero's team entry serves only to find the hero's own record, which receives the
      // experience instead. A hero without a record is passed over.
      const auto hero_json = HeroUtils::get_hero_json(unit_json.get("hero_uid").as_string());
      if (!hero_json) continue;
      unit_json = *hero_json;
    } else if (is_campaign()) {
      continue;
    }
    const int64_t share = UnitUtils::get_unit_acquire_exp(unit_json, static_cast<double>(average));
    add_int(unit_json, "other_base_exps", share);
    if (!hero) continue;
    _handle_hero_weapon_practise(unit_json, share);
    _handle_hero_upgrade(unit_json);
  }
}

void _handle_hero_weapon_practise(engine::Dictionary hero_json, int64_t unit_acquire_exp) {
  const engine::Array kinds = UnitUtils::get_used_weapon_type_list(hero_json);
  for (const engine::Variant& field : UnitUtils::get_practise_exp_feild_name_list(kinds)) {
    const engine::String exp_field = field.as_string();
    const engine::String practise_field = UnitUtils::get_practise_feild_name(exp_field);
    // Each practice field gets the full share; it is not split among the weapon kinds in use.
    add_int(hero_json, exp_field, unit_acquire_exp);
    const int64_t practise = hero_json.get(practise_field, 0).as_int();
    const int64_t need = UnitUtils::get_practise_upgrade_exp(practise);
    if (hero_json.get(exp_field).as_int() < need) continue;
    // The surplus is kept: with 100 needed, 90 plus a share of 30 leaves 20 and raises practice by
    // one. One call raises a field by one step at most.
    add_int(hero_json, exp_field, -need);
    hero_json[practise_field] = practise + 1;
  }
}

void _handle_hero_upgrade(engine::Dictionary hero_json) {
  const int64_t level = hero_json.get("other_level", 1).as_int();
  const int64_t need = UnitUtils::get_hero_upgrade_need_exp(level);
  if (hero_json.get("other_base_exps", 0).as_int() < need) return;
  add_int(hero_json, "other_base_exps", -need);
  // Written before the growth and the message below, since both read the new level from the
  // record.
  hero_json["other_level"] = level + 1;
  if (is_campaign() || hero_json.get("is_player").as_bool()) {
    add_int(hero_json, "unallocated_attribute_point", UnitConfig::PLAYER_UPGRADE_GET_POINT);
  } else {
    grow_base_attributes(hero_json);
  }
  MessageListInterface::instance().add_simple_special(
      engine::String(MessageConstants::SPECIAL_MESSAGE_HERO_UPGRADE),
      engine::Array{hero_json.get("hero_name"), hero_json.get("other_level")});
}

}  // namespace sandtable::BattleExperience
