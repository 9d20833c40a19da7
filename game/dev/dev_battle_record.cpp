/*
 * Turns a developer's battle record into global game state and later plays its scripted orders.
 * parse checks the record and returns a value only if every part passes. build relies on those
 * checks when it creates the teams, links them into a battle and returns the player's team id as
 * the battle id. give_orders is then called once per step and works through the battle's own
 * interface. build overwrites shared singletons such as the player data, the game mode and the
 * control groups.
 */
#include "game/dev/dev_battle_record.h"

#include <algorithm>

#include "engine/scene/scene_library.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/interface/organize_item.h"
#include "game/state/common_constants.h"
#include "game/state/global_army_data.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/state/global_user_setting.h"
#include "game/state/save_record_checks.h"
#include "game/state/ws_team_unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/world_scenes.h"
#include "game/world/ws_team_unit_army.h"

namespace sandtable {

namespace {

using engine::Dictionary;
using engine::String;
using engine::Variant;

// Where the campaign keeps its hidden teams.
constexpr double kHiddenX = 2800.0, kHiddenY = 1950.0;

// Fills ids in record order for parse_groups, and stops at the first bad team with the reason in
// error.
bool check_teams(const engine::Array& teams, std::vector<String>& ids, std::string& error) {
  const Dictionary& soldiers = GlobalArmyData::instance().soldier_dic;
  for (const Variant& entry : teams) {
    const Dictionary team = entry.as_dictionary();
    // The types are checked first because the lines below use both fields as a string and a list.
    if (!team.get("team_id").is_string() || !team.get("team_data").is_array()) {
      error = "a team needs a team_id and a team_data list";
      return false;
    }
    const String team_id = team.get("team_id").as_string();
    // Battles and node lookups go by team id, so a duplicate would make them ambiguous.
    if (std::find(ids.begin(), ids.end(), team_id) != ids.end()) {
      error = "two teams have the team_id " + team_id;
      return false;
    }
    // The numbers a save may hold, no more: a record is one more file from outside.
    if (std::string refusal = SaveRecordChecks::team_record_refusal(team, "team " + team_id); !refusal.empty()) {
      error = refusal;
      return false;
    }
    for (const Variant& unit : team.get("team_data").as_array()) {
      const Dictionary record = unit.as_dictionary();
      // Heroes have no soldier kind to look up, so only soldiers are checked against the army
      // data.
      if (UnitUtils::is_hero(record)) continue;
      if (!soldiers.has(record.get("soldier_uid"))) {
        error = "unknown soldier kind " + record.get("soldier_uid").as_string();
        return false;
      }
    }
    ids.push_back(team_id);
  }
  return true;
}

// Every group names known teams, each team stands in one place only, and the first group
// leads with the player's team.
bool parse_groups(const engine::Array& groups, const std::vector<String>& team_ids, std::vector<std::vector<String>>& out,
                  std::string& error) {
  // Shared by all groups, so a repeat is caught within one group as well as across two: [["a"],
  // ["a"]] is refused.
  std::vector<String> placed;
  for (const Variant& group : groups) {
    // The reference holds for this pass only, since the next emplace_back may move the groups.
    std::vector<String>& ids = out.emplace_back();
    for (const Variant& entry : group.as_array()) {
      const String team_id = entry.as_string();
      if (std::find(team_ids.begin(), team_ids.end(), team_id) == team_ids.end()) {
        error = "the battle groups name a missing team " + team_id;
        return false;
      }
      if (std::find(placed.begin(), placed.end(), team_id) != placed.end()) {
        error = "team " + team_id + " stands in the battle groups twice";
        return false;
      }
      placed.push_back(team_id);
      ids.push_back(team_id);
    }
    // An empty first group is left to the check after the loop, which has its own message and also
    // covers a record with no groups.
    if (ids.empty() && out.size() > 1) {
      error = "battle group " + std::to_string(out.size()) + " names no team";
      return false;
    }
  }
  if (out.empty() || out.front().empty()) {
    error = "no player group: the first battle group must name the player's team";
    return false;
  }
  return true;
}

bool parse_orders(const engine::Array& script, std::vector<DevBattleRecord::Order>& orders, std::string& error) {
  for (const Variant& entry : script) {
    const Dictionary order = entry.as_dictionary();
    const engine::Array point = order.get("point").as_array();
    const String kind = order.get("order").as_string();
    // The size is checked before point[0] and point[1] are read. Orders accepted before a bad one
    // stay in the list, but parse then drops the whole battle.
    if (point.size() != 2 || (kind != "move" && kind != "attack")) {
      error = "an order needs step, selection, order (move or attack) and point [x, y]";
      return false;
    }
    orders.push_back({order.get("step").as_int(), order.get("selection").as_int(), kind == "attack",
                      {point[0].as_float(), point[1].as_float()}});
  }
  return true;
}

Dictionary army_json(Dictionary team) {
  // A shallow copy is enough, as only top-level keys are written here.
  Dictionary army = team.duplicate(false);
  // The position is always replaced, while the fields below are filled in only if missing: a team
  // with money 50 keeps it, but its own position_x becomes 2800.
  army["position_x"] = kHiddenX;
  army["position_y"] = kHiddenY;
  for (const auto& [key, value] :
       std::initializer_list<std::pair<const char*, Variant>>{{"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::WILD},
                                                              {"army_identity", WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT},
                                                              {"money", 0},
                                                              {"goods_list", engine::Array()},
                                                              {"idle_team_data", engine::Array()}}) {
    if (!army.has(key)) army[key] = value;
  }
  return army;
}

}  // namespace

std::optional<DevBattleRecord> DevBattleRecord::parse(const Dictionary& record, std::string& error) {
  DevBattleRecord battle;
  // Anything other than "campaign", including no mode at all, gives a sandbox battle.
  battle.campaign_ = record.get("mode", "sandbox").as_string() == "campaign";
  const Dictionary weather = record.get("weather").as_dictionary();
  battle.night_ = weather.get("night", false).as_bool();
  battle.rain_ = weather.get("rain", false).as_bool();
  // An empty string means accepted, so this also clears whatever the caller had in error.
  error = SaveRecordChecks::field_refusal(record, "player_money", SaveRecordChecks::Quantity::MONEY, "the record");
  if (error.empty()) error = SaveRecordChecks::unit_list_refusal(record.get("heroes").as_array(), "heroes");
  if (!error.empty()) return std::nullopt;
  battle.player_money_ = record.get("player_money", 0).as_int();
  battle.teams_ = record.get("teams").as_array();
  // Goes before parse_groups, which needs the team ids collected here.
  if (!check_teams(battle.teams_, battle.team_ids_, error)) return std::nullopt;
  if (!parse_groups(record.get("battle_groups").as_array(), battle.team_ids_, battle.groups_, error)) return std::nullopt;
  battle.heroes_ = record.get("heroes").as_array();
  for (const Variant& hero : battle.heroes_) battle.hero_uids_.append(hero.as_dictionary().get("hero_uid"));
  battle.control_groups_ = record.get("control_groups").as_dictionary();
  if (!parse_orders(record.get("orders").as_array(), battle.orders_, error)) return std::nullopt;
  return battle;
}

String DevBattleRecord::build(engine::Node& team_holder) const {
  GlobalCommonData& common = GlobalCommonData::instance();
  common.set_current_game_mode(campaign_ ? CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE
                                         : CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  common.bs_day_or_night_enum = night_ ? WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT : WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
  common.bs_is_rain = rain_;
  GlobalPlayerData& player = GlobalPlayerData::instance();
  player.day_and_night_color = night_ ? CommonConstants::NIGHT_COLOR : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  player.player_data["money"] = player_money_;
  // Deep copies keep the battle from changing the record, which build holds as const. The heroes
  // go in before the control groups, because the loop below tells hero from soldier by looking in
  // hero_data_dic.
  for (const Variant& hero : heroes_) HeroUtils::add_hero_data(hero.as_dictionary().duplicate(true));
  // As the control-group file would hold them; nothing is written.
  Dictionary control_groups;
  for (const auto& [uid, shortcut] : control_groups_) {
    const bool hero = GlobalArmyData::instance().hero_data_dic.has(uid);
    control_groups[uid] = Dictionary{
        {"shortcut", shortcut.as_int()},
        {"unit_type", hero ? UnitConstant::UNIT_TYPE_ENUM::HERO : UnitConstant::UNIT_TYPE_ENUM::SOLDIER}};
  }
  GlobalUserSetting::instance().load_cm_soldier_config(control_groups);

  register_world_scenes();
  std::vector<WSTeamUnitArmy*> nodes;
  for (const Variant& team : teams_) {
    auto* node = team_holder.add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
    node->init_data(army_json(team.as_dictionary().duplicate(true)), nullptr);
    node->set_visible(false);
    nodes.push_back(node);
  }
  // parse has made sure that the first group exists and has a team, so both front calls are valid.
  const String player_id = groups_.front().front();
  // Found by id, which needs the nodes made in the loop above. The result is used without a null
  // check, relying on parse having tied every group name to a team record.
  auto* player_team = dynamic_cast<WSTeamUnitArmy*>(GlobalArmyDataUtils::get_ws_team_node(player_id));
  GlobalArmyDataUtils::set_my_ws_team_node(player_team);
  player.team_data = player_team->team_data;
  player.my_goods_list = player_team->get_goods_list();

  using Join = BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value;
  // A lone player group is allowed and records no attack.
  if (groups_.size() > 1) {
    GlobalArmyDataUtils::add_battle_info(player_id, groups_[1].front(), Join::ATTACK);
  }
  for (size_t g = 0; g < groups_.size(); ++g) {
    // Starts at 1 because the first team leads and the rest assist it. For [["p", "a"], ["e",
    // "f"]] the records are p attacks e, a assists p and f assists e.
    for (size_t i = 1; i < groups_[g].size(); ++i) {
      GlobalArmyDataUtils::add_battle_info(groups_[g][i], groups_[g].front(), Join::ASSIST);
    }
  }
  return player_id;
}

void DevBattleRecord::give_orders(BattleScene& battle, int64_t step) const {
  // Orders due on the same step run in script order, each with its own selection, so two groups
  // can be sent to different points at once.
  for (const Order& order : orders_) {
    if (order.step != step) continue;
    // As a player would: the group's card, then a click. A group with no card keeps the selection.
    BSOrganizeInterface& cards = *battle.get_organize_interface();
    // The cast gives both branches one pointer type; selection 0 stands for the card that chooses
    // everyone.
    OrganizeCard* card = order.selection == 0 ? static_cast<OrganizeCard*>(&cards.get_choose_all_card())
                                              : cards.get_card(order.selection);
    if (card) card->_on_Button_pressed();
    if (order.attack) {
      battle._mouse_click_walk_attack(order.point);
    } else {
      battle._mouse_click_walk(order.point);
    }
  }
}

}  // namespace sandtable
