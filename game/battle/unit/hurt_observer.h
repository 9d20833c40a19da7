#pragma once

#include <cstdint>
#include <optional>

#include "game/state/unit_constant.h"

namespace engine {
class Node2D;
}

namespace sandtable {

class BSTeamUnit;

// What one hit did to a unit, for tools that print a fight.
struct HurtOutcome {
  enum class Kind { MISS, COMMON, CRIT, BLOCK };

  Kind kind = Kind::MISS;
  UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type = UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE;
  // Null for a hit without attacker (a freed shooter, a stone).
  const engine::Node2D* attacker = nullptr;
  int64_t damage = 0;
  int64_t hp_before = 0;
  int64_t hp_after = 0;
  // Set when a shield took the hit.
  std::optional<double> shield_e_hp_before;
  std::optional<double> shield_e_hp_after;
  bool shield_broke = false;
};

class HurtObserver {
 public:
  virtual ~HurtObserver() = default;
  virtual void on_hurt(const BSTeamUnit& unit, const HurtOutcome& outcome) = 0;
};

}  // namespace sandtable
