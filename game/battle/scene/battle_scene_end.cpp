/*
 * Keeps the count of the living on each side, decides when the battle is over and settles its
 * losses. Each death lowers a counter, and a side that reaches zero sets battle_result and runs
 * _battle_end, which settles the fallen and then opens the end page. That order matters, because
 * the page is filled from the casualty records that the settlement stores per team. The end states
 * stored beside them are used later, when the units are written back to the world. The flag
 * is_show_end_page keeps later deaths from ending the battle twice.
 */
#include "engine/ui/control.h"
#include "game/battle/scene/battle_experience.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/campaign_calls.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

namespace Result = BattleConstants::BATTLE_RESULT_ENUM;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;

// The pointers are borrowed from the references in the list, so they may be used only while those
// references keep the units alive. Null entries are dropped, so an index here need not match the
// index in the list.
std::vector<const BSTeamUnitNode*> unit_nodes(const BattleUnitList& units) {
  std::vector<const BSTeamUnitNode*> nodes;
  for (const engine::Ref<BSTeamUnit>& unit : units) {
    if (unit) nodes.push_back(unit.get());
  }
  return nodes;
}

}  // namespace

void BattleScene::player_unit_die(const engine::String& /*team_id*/, const engine::Variant& /*attacker_side*/,
                                  int64_t /*combat_capability*/, int64_t shortcut) {
  // The counter must drop before _check_is_lose reads it, or the last death would go unnoticed. A
  // shortcut of 0 means the unit has no group card to update.
  --player_unit_count;
  bs_unit_count_interface_node->update_my_unit_count(player_unit_count);
  _check_is_lose();
  if (shortcut != 0) bs_organize_interface_node->update_count(shortcut, -1);
}

void BattleScene::teammate_unit_die(const engine::String& /*team_id*/, const engine::Variant& /*attacker_side*/,
                                    int64_t /*combat_capability*/, int64_t /*shortcut*/) {
  --teammate_unit_count;
  bs_unit_count_interface_node->update_teammate_count(teammate_unit_count);
  _check_is_lose();
}

void BattleScene::enemy_unit_die(const engine::String& /*team_id*/, const engine::Variant& attacker_side,
                                 int64_t combat_capability, int64_t /*shortcut*/) {
  --enemy_unit_count;
  bs_unit_count_interface_node->update_enemy_unit_count(enemy_unit_count);
  // Every enemy death lowers the count, but only a kill by the player's own side earns experience
  // and feeds the kill ratio.
  if (attacker_side == engine::Variant(UnitConstant::GROUP_TYPE_ENUM::PLAYER)) {
    ++_my_team_kill_enemy_count;
    acquire_exp += UnitUtils::get_exp(combat_capability);
  }
  if (enemy_unit_count <= 0 && !is_show_end_page) {
    battle_result = Result::WIN;
    _battle_end();
  }
}

// The player's units and the teammates' count as one side: with 0 of the player's and 3 teammates
// left, the battle goes on.
void BattleScene::_check_is_lose() {
  if (player_unit_count + teammate_unit_count > 0 || is_show_end_page) return;
  battle_result = Result::LOSE;
  _battle_end();
}

// A side built without units would never see a death: the first step after opening decides.
void BattleScene::_check_empty_sides() {
  empty_sides_checked_ = true;
  if (is_show_end_page) return;
  // Defeat is tested first, so a battle in which both sides are empty is lost, not won.
  if (player_unit_count + teammate_unit_count <= 0) {
    battle_result = Result::LOSE;
  } else if (enemy_unit_count <= 0) {
    battle_result = Result::WIN;
  } else {
    return;
  }
  _battle_end();
}

// Normal speed comes back before anything else. The statistics must precede the page, which reads
// their records, and the weather call is made only for a victory in campaign mode.
void BattleScene::_battle_end() {
  if (is_time_slow) time_normal();
  _battle_end_statistics();
  _show_end_page();
  if (battle_result == Result::WIN &&
      GlobalCommonData::instance().current_game_mode == CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE) {
    CampaignCalls::random_weather();
  }
}

void BattleScene::_battle_end_statistics() {
  _settle_fallen_units();
  BattleExperience::_my_team_get_exp(battle_node_json.my_node->team_data, acquire_exp);
}

void BattleScene::_settle_fallen_units() {
  for (const TeamRef& team : _all_team_nodes()) {
    const BattleUnitList& units = *team_id_team_node_list_dic[team->team_id];
    // Must run before the next line, which takes the survival chance from the skill bean of the
    // same team.
    team->update_group_skill_by_node_list(unit_nodes(units));
    const double survive_chance = team->group_skill_bean.die_to_injury_probability;
    CasualtyStatistics record;
    for (const engine::Ref<BSTeamUnit>& unit : units) {
      if (unit->living_status == Living::DEATH) {
        // A fallen unit is either saved as injured or recorded as dead. Heroes are saved whatever
        // the roll gives, so they never enter the death list here.
        if (CommonUtils::probability_true02(survive_chance) || UnitUtils::is_hero(*unit->values)) {
          unit->change_living_status_to_injury();
          record.injured_values_list.push_back(unit->values);
        } else {
          record.death_values_list.push_back(unit->values);
        }
      } else if (unit->living_status == Living::SERIOUS_INJURY) {
        record.injured_values_list.push_back(unit->values);
      }
      // Taken after the roll, so that a saved unit is stored with its new status.
      // _update_unit_data finds it again by instance id and prefers it to the live state.
      settled_end_states_[unit->get_instance_id()] = unit->get_need_update_data();
    }
    record.team_name = team->team_info_bean.team_name;
    // A filled dictionary also tells _leave_battle_sandbox that the settlement has run, which
    // spares the fallen a second roll.
    team_id_casualty_statistics_json_dic[team->team_id] = std::move(record);
  }
}

void BattleScene::_show_end_page() {
  if (is_show_end_page) return;
  // Raised before the work below, so that a death or an empty-side check arriving from now on
  // cannot end the battle again.
  is_show_end_page = true;
  control_stop();
  for (engine::CanvasItem* node : std::initializer_list<engine::CanvasItem*>{
           avatar_list_node, bs_unit_count_interface_node, soldier_button_list_node,
           soldier_type_select_button_list_box_node, move_type_label_node, zoom_bar_node,
           // Under the page's button the dimmed cards would still read as controls.
           bs_organize_interface_node,
           // Leaving from the menu now would turn a victory into a defeat and skip its end.
           esc_menu_button_node, oi_button_node, time_slow_button_node}) {
    node->set_visible(false);
  }
  // The page gets the starting totals, not the counts still standing; the losses come from the
  // records passed next.
  battle_end_menu_node->init_base_data(player_unit_total + teammate_unit_total, enemy_unit_total, battle_result);
  battle_end_menu_node->init_pros_data(_get_pros_casualty_statistics_json_list());
  battle_end_menu_node->init_cons_data(_get_cons_casualty_statistics_json_list());
  battle_end_menu_node->show_menu();
}

std::vector<BattleScene::TeamRef> BattleScene::_all_team_nodes() const {
  std::vector<TeamRef> teams{battle_node_json.my_node};
  teams.insert(teams.end(), battle_node_json.assert_node_list.begin(), battle_node_json.assert_node_list.end());
  teams.insert(teams.end(), battle_node_json.enemy_node_list.begin(), battle_node_json.enemy_node_list.end());
  return teams;
}

// Teams without a record are skipped, so the result can be shorter than the list of teams, while
// their order is kept.
std::vector<CasualtyStatistics> BattleScene::_get_casualty_statistics_json_list(const std::vector<TeamRef>& teams) const {
  std::vector<CasualtyStatistics> records;
  for (const TeamRef& team : teams) {
    const auto found = team_id_casualty_statistics_json_dic.find(team->team_id);
    if (found != team_id_casualty_statistics_json_dic.end()) records.push_back(found->second);
  }
  return records;
}

std::vector<CasualtyStatistics> BattleScene::_get_pros_casualty_statistics_json_list() const {
  std::vector<TeamRef> teams{battle_node_json.my_node};
  teams.insert(teams.end(), battle_node_json.assert_node_list.begin(), battle_node_json.assert_node_list.end());
  return _get_casualty_statistics_json_list(teams);
}

std::vector<CasualtyStatistics> BattleScene::_get_cons_casualty_statistics_json_list() const {
  return _get_casualty_statistics_json_list(battle_node_json.enemy_node_list);
}

// With 30 kills by the player's side out of 120 enemies the ratio is 0.25; kills by teammates do
// not raise it. A battle without enemies gives 0.0 instead of dividing by zero.
double BattleScene::_get_kill_enemy_ratio() const {
  if (enemy_unit_total == 0) return 0.0;
  return static_cast<double>(_my_team_kill_enemy_count) / static_cast<double>(enemy_unit_total);
}

}  // namespace sandtable
