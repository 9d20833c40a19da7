#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace sandtable {

// What battle units report to the battle scene: deaths by side and the player's heroes' hit
// points. The attacker's side is null when no attacker is known.
class BattleSceneNode {
 public:
  virtual ~BattleSceneNode() = default;

  virtual void player_unit_die(const engine::String& team_id, const engine::Variant& attacker_side,
                               int64_t combat_capability, int64_t shortcut) = 0;
  virtual void enemy_unit_die(const engine::String& team_id, const engine::Variant& attacker_side,
                              int64_t combat_capability, int64_t shortcut) = 0;
  virtual void teammate_unit_die(const engine::String& team_id, const engine::Variant& attacker_side,
                                 int64_t combat_capability, int64_t shortcut) = 0;
  virtual void my_hero_hurt(const engine::String& hero_uid, double current_hp) = 0;
};

}  // namespace sandtable
