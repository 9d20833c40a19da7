/*
 * Builds the army record that each side starts with. Both sides share position, money, power and
 * identity, and differ in team id, soldier kind and goods.
 */
#include "game/campaign/battle_tool_data.h"

#include "game/state/unit_constant.h"
#include "game/state/ws_team_unit_constant.h"

namespace sandtable {

namespace {

engine::Dictionary lone_soldier(const engine::String& soldier_uid) {
  return engine::Dictionary{{"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                            {"soldier_uid", soldier_uid},
                            {"hp", -1},
                            {"shortcut_num", 1},
                            {"team_num", 1},
                            {"is_leader", true}};
}

// The uid sits one level down, with the count beside it: food("food_0001", 5) gives {weapon_dic:
// {uid: "food_0001"}, count: 5}.
engine::Dictionary food(const char* uid, int64_t count) {
  return engine::Dictionary{{"weapon_dic", engine::Dictionary{{"uid", uid}}}, {"count", count}};
}

// The one soldier is wrapped in an array because `team_data` holds a list of units, which a battle
// later replaces as a whole.
engine::Dictionary team_template(const char* team_id, const engine::String& soldier_uid, engine::Array goods) {
  return engine::Dictionary{{"position_x", BattleToolData::TEAM_POSITION_X},
                            {"position_y", BattleToolData::TEAM_POSITION_Y},
                            {"team_id", team_id},
                            {"money", BattleToolData::TEAM_MONEY},
                            {"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::WILD},
                            {"army_identity", WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT},
                            {"team_data", engine::Array{lone_soldier(soldier_uid)}},
                            {"idle_team_data", engine::Array()},
                            {"goods_list", goods}};
}

}  // namespace

// The soldier uids have their default values before this body runs, so the templates can read
// them. Changing a uid afterwards does not alter a template already built.
BattleToolData::BattleToolData() : Node("BattleToolData") {
  my_team_json = team_template(MY_TEAM_ID, my_team_soldier_uid,
                               engine::Array{food("food_0001", 5), food("food_0002", 5)});
  enemy_team_json = team_template(ENEMY_TEAM_ID, enemy_team_soldier_uid, engine::Array());
}

}  // namespace sandtable
