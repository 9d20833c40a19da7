/*
 * Decides what happens when two world teams touch, and carries out their fights. A contact passes
 * through several filters; then both teams stop walking and one of them handles the meeting. A
 * fight runs on each side's battle timer: a tick draws damage from the striker's fighting
 * capacity, and the opponent splits it into blows on its living units. Teams that have parted are
 * remembered until their areas separate.
 */
#include <algorithm>
#include <optional>

#include "engine/physics/area_2d.h"
#include "game/state/battle_constants.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"
#include "game/world/ws_team_unit_utils.h"

namespace sandtable {

namespace {

namespace StatusEnum = WSTeamUnitConstant::ACTION_STATUS_ENUM;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;

// The record that holds a unit's hp and living status: a hero's lives in the hero registry.
std::optional<engine::Dictionary> hp_record(const engine::Dictionary& unit_json) {
  if (!UnitUtils::is_hero(unit_json)) return unit_json;
  return HeroUtils::get_hero_json(unit_json.get("hero_uid").as_string());
}

// Only the status LIVING counts as fit. A record without a status counts as living, but a hero
// without a record does not.
bool is_fighting_fit(const engine::Dictionary& unit_json) {
  const std::optional<engine::Dictionary> record = hp_record(unit_json);
  return record && record->get("living_status", Living::LIVING).as_int() == Living::LIVING;
}

// A full record (hp −1) first takes its maximum, so the blow has something to lower.
void take_blow(const engine::Dictionary& unit_json, int64_t damage) {
  std::optional<engine::Dictionary> record = hp_record(unit_json);
  if (!record) return;
  double hp = record->get("hp", -1).as_float();
  // With hp −1, a maximum of 120 and a blow of 50, 70 is left. If no maximum resolves, the unit
  // starts from 0 and a blow kills it.
  if (hp == -1.0) hp = static_cast<double>(UnitAttributeValuesUtils::get_hp_max_by_json(unit_json).value_or(0));
  hp -= static_cast<double>(damage);
  if (hp <= 0.0) {
    (*record)["hp"] = 0;
    (*record)["living_status"] = Living::DEATH;
  } else {
    (*record)["hp"] = static_cast<int64_t>(hp);
  }
}

}  // namespace

void WSTeamUnit::meet_area(engine::Area2D* area) {
  auto* other = area ? dynamic_cast<WSTeamUnit*>(area->get_parent()) : nullptr;
  // When both teams are told of the same contact, only the one with the higher id goes on: of ids
  // 7 and 9, team 7 returns here and 9 handles it. Without this the meeting would run twice.
  if (!other || other == this || get_instance_id() < other->get_instance_id()) return;
  if (is_die() || other->is_die()) return;
  // Crossing paths is not enough; at least one team must be walking to the other.
  if (!check_move_target_is_army(*other) && !other->check_move_target_is_army(*this)) return;
  // The player's own choice of a team meets it at once; only the other walks wait.
  const bool players_choice = (is_player && check_move_target_is_army(*other)) ||
                              (other->is_player && other->check_move_target_is_army(*this));
  if (!players_choice && (is_sheltered_from(*other) || other->is_sheltered_from(*this))) return;
  // Emitted before the statuses change, so listeners still see what both teams were doing.
  team_met.emit(this, other);
  meet_to_rest();
  other->meet_to_rest();
  // A player's team handles its own meetings, whichever side noticed the contact; between two
  // other teams it is this one.
  WSTeamUnit& handler = other->is_player ? *other : *this;
  handler.handle_team_meet(&handler == this ? *other : *this);
}

void WSTeamUnit::part_from(WSTeamUnit& other) {
  if (!has_parted_from(other)) parted_teams.emplace_back(&other);
}

bool WSTeamUnit::has_parted_from(const WSTeamUnit& other) const {
  return std::ranges::any_of(parted_teams,
                             [&other](const engine::Ref<WSTeamUnit>& team) { return team.get() == &other; });
}

void WSTeamUnit::_on_MeetCheckBox_area_exited(engine::Area2D* area) {
  const engine::Node* left = area ? area->get_parent() : nullptr;
  // Once the areas separate, the next contact counts as a new one. References to teams that are
  // gone are dropped on the way; a null area clears only those.
  std::erase_if(parted_teams, [left](const engine::Ref<WSTeamUnit>& team) { return !team || team.get() == left; });
}

void WSTeamUnit::meet_to_rest() {
  // A team already in battle keeps fighting when a third one meets it.
  if (action_status != StatusEnum::BATTLE) _change_action_status(StatusEnum::REST);
}

void WSTeamUnit::battle(WSTeamUnit& opponent) {
  // Sets this side only: the opponent strikes back only if battle is called on it too. The target
  // comes first, because the timer handler goes to rest without one.
  battle_target_node = &opponent;
  _change_action_status(StatusEnum::BATTLE);
}

void WSTeamUnit::_on_BattleTimer_timeout() {
  // A team whose battle ended around it (its membership gone) stops striking as well.
  if (!CommonUtils::node_is_alive(battle_target_node) || battle_target_node->is_die() ||
      GlobalArmyDataUtils::get_battle_army_data_by_team_id(team_id).is_nil()) {
    _change_action_status(StatusEnum::REST);
    return;
  }
  WSTeamUnit& opponent = *battle_target_node;
  const int64_t capacity = get_fighting_capacity();
  // A capacity of 100 gives a damage between 50 and 100.
  const int64_t damage = CommonUtils::random_num(capacity / 2, capacity);
  const HurtReport hurt = opponent.get_hurt_by_team_damage(WSTeamUnitUtils::get_hp_damage(damage));
  world_fight_struck.emit(this, &opponent, damage, hurt);
  if (opponent.is_die()) {
    // Done after the signal, so its listeners still find this team's battle membership.
    GlobalArmyDataUtils::remove_all_battle_info(team_id);
    _change_action_status(StatusEnum::REST);
  }
}

WSTeamUnit::HurtReport WSTeamUnit::get_hurt_by_team_damage(int64_t hp_damage) {
  // The living as they were before the blows: a unit killed meanwhile can be drawn again.
  engine::Array living;
  for (int64_t i = 0; i < team_data.size(); ++i) {
    if (is_fighting_fit(team_data[i].as_dictionary())) living.append(i);
  }
  HurtReport report;
  // Without living units there is nothing to draw from and no blow count to divide by.
  if (living.is_empty()) return report;
  report.blows = WSTeamUnitUtils::get_hurt_unit_count(living.size());
  // Whole-number division: 100 damage in 3 blows is 33 each, and the last point is lost.
  const int64_t blow_damage = hp_damage / report.blows;
  for (int64_t blow = 0; blow < report.blows; ++blow) {
    const int64_t index = CommonUtils::random(living).as_int();
    const engine::Dictionary unit_json = team_data[index].as_dictionary();
    // A unit drawn again after its death must not be reported as killed twice.
    const bool was_fit = is_fighting_fit(unit_json);
    take_blow(unit_json, blow_damage);
    if (was_fit && !is_fighting_fit(unit_json)) report.killed.push_back(index);
  }
  // Checking the units that were fit at the start is enough, as blows do not revive anyone.
  const bool anyone_left = std::any_of(living.begin(), living.end(), [this](const engine::Variant& index) {
    return is_fighting_fit(team_data[index.as_int()].as_dictionary());
  });
  if (anyone_left) {
    update_team_info();
  } else {
    _change_action_status(StatusEnum::DIE);
  }
  return report;
}

}  // namespace sandtable
