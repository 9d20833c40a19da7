#pragma once

#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace sandtable {

// The two sides' army records of a campaign battle, kept for the whole run: each battle
// replaces only their `team_data`.
class BattleToolData : public engine::Node {
 public:
  static constexpr const char* MY_TEAM_ID = "team_1";
  static constexpr const char* ENEMY_TEAM_ID = "team_2";
  // Where both hidden teams stand; nobody sees them.
  static constexpr double TEAM_POSITION_X = 2800.0;
  static constexpr double TEAM_POSITION_Y = 1950.0;
  static constexpr int64_t TEAM_MONEY = 5000;

  BattleToolData();
  std::string get_class() const override { return "BattleToolData"; }

  // The soldier kinds of each template's one soldier until the first battle's lists arrive.
  engine::String my_team_soldier_uid = "test_soldier_0008";
  engine::String enemy_team_soldier_uid = "test_soldier_0007";

  engine::Dictionary my_team_json;
  engine::Dictionary enemy_team_json;
};

}  // namespace sandtable
