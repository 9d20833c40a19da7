#pragma once

#include "game/campaign/battle_tool.h"

namespace sandtable {

// A campaign-style battle of chosen soldiers, fought as soon as the scene is ready: each side's
// lone template soldier gets that many more of its kind.
class BattleToolTest : public BattleTool {
 public:
  static constexpr int64_t DEFAULT_EXTRA_SOLDIERS = 29;

  BattleToolTest();
  std::string get_class() const override { return "BattleToolTest"; }

  void _ready() override;

  int64_t my_team_count = DEFAULT_EXTRA_SOLDIERS;
  int64_t enemy_team_count = DEFAULT_EXTRA_SOLDIERS;
};

}  // namespace sandtable
