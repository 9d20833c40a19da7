#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/variant.h"

namespace engine {
class Node;
}

namespace sandtable {

class BattleScene;

// A battle written down by a developer: the game mode, the weather, the teams as a save holds
// them, the battle's groups (the first team of the first group is the player's), extra hero
// records, control groups and a script of orders. It is fought by hidden world teams, as the
// campaign fights its battles.
class DevBattleRecord {
 public:
  struct Order {
    int64_t step = 0;
    // A control group, 0 for the whole team.
    int64_t selection = 0;
    // Move and attack on the way, else a plain move.
    bool attack = false;
    engine::Vector2 point;
  };

  // Nothing, with the reason in `error`, for a record that names a team it does not hold, a
  // soldier kind that does not exist, or no player group.
  static std::optional<DevBattleRecord> parse(const engine::Dictionary& record, std::string& error);

  // Sets the mode, the weather, the heroes, the control groups and the player's state, makes
  // one hidden world team per team record under the holder and records the battle. Returns
  // the battle's id.
  engine::String build(engine::Node& team_holder) const;
  // Every order of the script due at that step, given through the battle's group cards and clicks.
  void give_orders(BattleScene& battle, int64_t step) const;

  const std::vector<engine::String>& team_ids() const { return team_ids_; }
  const engine::Array& hero_uids() const { return hero_uids_; }

 private:
  bool campaign_ = false;
  bool night_ = false;
  bool rain_ = false;
  int64_t player_money_ = 0;
  engine::Array teams_;
  std::vector<std::vector<engine::String>> groups_;
  engine::Array heroes_;
  engine::Dictionary control_groups_;
  std::vector<Order> orders_;
  std::vector<engine::String> team_ids_;
  engine::Array hero_uids_;
};

}  // namespace sandtable
