/*
 * Sets up a battle between two enlarged teams and starts it from _ready. The hero roster is filled
 * first, then each side's team data gets its extra soldiers, and only then does the battle start,
 * so changes to the counts must be made before the node is ready.
 */
#include "game/start/dev/battle_tool_dev_scene.h"

#include "game/campaign/battle_tool_data.h"
#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace sandtable {

namespace {

// The template's soldiers, then `count` more of the kind.
void add_soldiers(engine::Dictionary& team_json, const engine::String& soldier_uid, int64_t count) {
  engine::Array team = team_json.get("team_data").as_array();
  for (int64_t i = 0; i < count; ++i) {
    team.append(engine::Dictionary{{"hp", -1},
                                   {"shortcut_num", 1},
                                   {"team_num", 1},
                                   {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                   {"soldier_uid", soldier_uid}});
  }
  // Storing the array back puts the new soldiers in team_json even if as_array gave a copy.
  team_json["team_data"] = team;
}

}  // namespace

BattleToolTest::BattleToolTest() {
  set_name("BattleToolTest");
  set_visible(true);
}

void BattleToolTest::_ready() {
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  // Held by reference, so the soldiers are added to the tool's own data.
  BattleToolData& data = *get_battle_tool_data();
  add_soldiers(data.my_team_json, data.my_team_soldier_uid, my_team_count);
  add_soldiers(data.enemy_team_json, data.enemy_team_soldier_uid, enemy_team_count);
  start_battle();
}

}  // namespace sandtable
