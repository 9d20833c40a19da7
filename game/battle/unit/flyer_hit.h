#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/variant.h"
#include "engine/render/node2d.h"
#include "game/state/unit_constant.h"

namespace sandtable {

// A ranged hit as a projectile hands it to the unit it reaches. A freed shooter, or a stone,
// leaves `attacker` null and `special_attr` empty; a stone names no direction either, so it
// is never a back hit.
struct FlyerHit {
  int64_t atk = 0;
  std::optional<UnitConstant::DIRECTION_ENUM::Value> direction;
  double crit_prob = 0.0;
  double crit_atk_ratio = 1.0;
  engine::Node2D* attacker = nullptr;
  engine::Dictionary special_attr;
};

}  // namespace sandtable
