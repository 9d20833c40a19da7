#pragma once

#include "engine/core/math.h"
#include "game/state/ws_team_unit_constant.h"

namespace sandtable {

// What a team can walk to on the world map: a location (its gate) or another team.
class Reachable {
 public:
  virtual ~Reachable() = default;
  virtual engine::Vector2 get_reached_position() const = 0;
  // Tells a click on a team from a click on a location.
  virtual WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::Value get_mouse_check_type() const = 0;
};

// A walk target that shows when it is chosen.
class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual void mouse_click() = 0;
  virtual void mouse_unclick() = 0;
};

}  // namespace sandtable
