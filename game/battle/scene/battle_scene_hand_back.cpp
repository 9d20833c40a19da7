/*
 * Carries the outcome of a battle out of its scene. After a victory it prices the enemy's goods as
 * trophies; when the exchange ends, a sandbox battle writes its units back and returns to the
 * world, while a campaign battle closes and emits its result. Giving up takes the same closing
 * path with the result set to a defeat, and in the sandbox that path also settles and writes back
 * first. The write-back has to precede the removal of dead records and the auto save, since it
 * finds records by index and the save should hold the new states.
 */
#include "engine/core/log.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/battle_trophy.h"
#include "game/world/battle_utils.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/main_world.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

bool is_sandbox() {
  return GlobalCommonData::instance().current_game_mode == CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE;
}

// An empty team has no living unit, so it gives false.
bool has_living_unit(const engine::Array& team_data) {
  for (const engine::Variant& record : team_data) {
    if (UnitUtils::is_living_by_json(record.as_dictionary())) return true;
  }
  return false;
}

}  // namespace

// ---- After a victory: trophies ----

void BattleScene::_on_BattleEndMenu_next_step_sign() {
  battle_end_menu_node->hide_menu();
  const engine::Array hero_list = GlobalDataUtils::list_hero_json(false);
  std::vector<const BSTeamUnitNode*> enemy_units;
  std::vector<engine::Array> enemy_goods;
  int64_t enemy_money = 0;
  // Goods and money are gathered now because the enemy teams still exist; _battle_end_save_data
  // deletes them once the exchange is finished.
  for (const TeamRef& team : battle_node_json.enemy_node_list) {
    for (const engine::Ref<BSTeamUnit>& unit : *team_id_team_node_list_dic[team->team_id]) {
      if (unit) enemy_units.push_back(unit.get());
    }
    enemy_goods.push_back(team->get_goods_list());
    enemy_money += team->money;
  }
  // The ratio scales the reward by the player's own share of the kills. With 800 enemy money and a
  // ratio of 0.25, the sandbox trophy money is worked out from 200.
  const double kill_ratio = _get_kill_enemy_ratio();
  const engine::Array trophies =
      BattleTrophy::priced_trophies(BattleTrophy::_get_trophy_goods_list(enemy_units, enemy_goods, kill_ratio));
  trophy_exchange_interface_node->init_data(GlobalPlayerData::instance().my_goods_list, trophies, hero_list);
  if (is_sandbox()) {
    trophy_exchange_interface_node->init_trophy_money(
        BattleTrophy::_get_trophy_money(static_cast<double>(enemy_money) * kill_ratio));
  }
  trophy_exchange_interface_node->show_menu2();
}

void BattleScene::_on_TrophyExchangeInterface_finish_sign() {
  if (is_sandbox()) {
    _trophy_exchange_finish_sandbox();
  } else {
    _trophy_exchange_finish_cm();
  }
}

// A campaign battle writes nothing back here; it hands its result and losses to whoever listens to
// the signal.
void BattleScene::_trophy_exchange_finish_cm() { _on_BattleEndMenu_campaign_mode_battle_end_sign(); }

void BattleScene::_trophy_exchange_finish_sandbox() {
  _battle_end_save_data();
  _return_to_world();
}

// ---- Write-back ----

void BattleScene::_battle_end_save_data() {
  // Runs before the losers are deleted and the winners' dead are dropped, because each unit finds
  // its record through its team and its index in team_data, and both must still be as they were in
  // the battle.
  _write_back_unit_states();
  for (const TeamRef& loser : battle_node_json.enemy_node_list) {
    if (loser) loser->delete_data_and_node();
  }
  std::vector<TeamRef> winners{battle_node_json.my_node};
  winners.insert(winners.end(), battle_node_json.assert_node_list.begin(), battle_node_json.assert_node_list.end());
  for (const TeamRef& winner : winners) {
    if (!winner) continue;
    BattleUtils::delete_death_unit_data(winner->team_data);
    winner->update_team_info();
    GlobalArmyDataUtils::remove_all_battle_info(winner->team_id);
  }
}

void BattleScene::_write_back_unit_states() {
  for (engine::Node* child : unit_y_sort_node->get_children()) {
    const auto* unit = dynamic_cast<const BSTeamUnit*>(child);
    // The sorted layer can hold other nodes too, so anything that is not a soldier of this battle,
    // or is about to be freed, is passed over.
    if (!unit || unit->is_queued_for_deletion() || unit->biology_type != UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER) {
      continue;
    }
    _update_unit_data(*unit);
  }
}

void BattleScene::_update_unit_data(const BSTeamUnit& unit) {
  const WSTeamUnit* team = dynamic_cast<const WSTeamUnit*>(GlobalArmyDataUtils::get_ws_team_node(unit.get_team_id()));
  if (!team) {
    engine::print_error("team_node = null");
    engine::print_error("_unit_data.empty() = true");
    return;
  }
  engine::Dictionary record = team->team_data.get(unit.get_unit_index(), engine::Variant()).as_dictionary();
  // A hero's state goes into the hero record found by hero_uid; if there is none, the record in
  // the team's data takes it.
  if (UnitUtils::is_hero(record)) {
    if (const auto hero = HeroUtils::get_hero_json(record.get("hero_uid").as_string())) record = *hero;
  }
  const auto settled = settled_end_states_.find(unit.get_instance_id());
  // The settled state wins because it holds the outcome of the survival roll. A unit without one
  // is written as it stands now.
  CommonUtils::json_merge(record, settled != settled_end_states_.end() ? settled->second : unit.get_need_update_data());
}

// ---- Leaving the battle ----

engine::Dictionary BattleScene::_battle_statistics() const {
  // The counts are losses, not survivors: with 50 units at the start and 38 left, my_id_count is
  // 12. Teammates are not included.
  return engine::Dictionary{{"my_id_count", player_unit_total - player_unit_count},
                            {"enemy_id_count", enemy_unit_total - enemy_unit_count}};
}

void BattleScene::_on_BSEscMenu_exit_battle_sign() {
  battle_result = BattleConstants::BATTLE_RESULT_ENUM::LOSE;
  _on_BattleEndMenu_campaign_mode_battle_end_sign();
}

void BattleScene::_on_BattleEndMenu_campaign_mode_battle_end_sign() {
  // Statistics and result are copied before close(), so the signal carries the values with which
  // the battle ended. The sandbox write-back also comes before it, as it walks the units of the
  // scene.
  const engine::Dictionary statistics = _battle_statistics();
  const bool sandbox = is_sandbox();
  if (sandbox) _leave_battle_sandbox();
  const BattleConstants::BATTLE_RESULT_ENUM::Value result = battle_result;
  close();
  campaign_mode_battle_end_sign.emit(result, statistics);
  if (sandbox) _return_to_world();
}

// A sandbox battle given up or lost goes back to the world as it stands: the fallen are
// settled, every end state is written, the dead soldiers are dropped, a team with nobody left
// standing goes as a world fight's loser goes, and the battle record is removed.
void BattleScene::_leave_battle_sandbox() {
  // Giving up from the menu arrives here unsettled, while a lost battle has been settled for its
  // end page. Settling again would roll once more for the fallen.
  if (team_id_casualty_statistics_json_dic.empty()) _settle_fallen_units();
  _write_back_unit_states();
  const engine::String battle_team_id = battle_node_json.my_node->team_id;
  for (const TeamRef& team : _all_team_nodes()) {
    if (!team) continue;
    BattleUtils::delete_death_unit_data(team->team_data);
    // The dead are dropped first, so this looks at what remains. The player's own team is kept
    // even with nobody living; an ally or an enemy in that state is deleted.
    if (team.get() != battle_node_json.my_node.get() && !has_living_unit(team->team_data)) {
      team->delete_data_and_node();
    } else {
      team->update_team_info();
    }
  }
  GlobalArmyDataUtils::remove_all_battle_info(battle_team_id);
}

void BattleScene::_return_to_world() {
  engine::SceneTree* tree = get_tree();
  // Without a tree or a MainWorld node there is no world to go back to, so the battle just closes
  // and nothing is saved.
  auto* main = tree ? dynamic_cast<MainWorld*>(tree->get_root()->get_node("MainWorld")) : nullptr;
  if (!main) {
    close();
    return;
  }
  main->change_scene(MainWorld::SCENE_ENUM::WORLD_SCENE);
  main->auto_save();
  if (auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get())) {
    world->update_bottom_mid_info();
  }
}

}  // namespace sandtable
