#pragma once

#include "engine/core/math.h"
#include "game/state/unit_constant.h"

namespace sandtable {

// What the battle's input asks of the battle scene: the selection box, the orders and the
// mobile switches. The scene implements it; tests put a recorder in its place.
class BattleInputTarget {
 public:
  virtual ~BattleInputTarget() = default;

  // The pointer (on mobile the first finger) as a battlefield point.
  virtual engine::Vector2 pointer_position() const = 0;

  virtual void _box_unit_switch_begin() = 0;
  virtual void _box_unit_switch_end() = 0;
  virtual void _box_unit_select_list() = 0;
  virtual bool is_box_unit_switch() const = 0;
  virtual void update_box_unit(engine::Vector2 start_position, engine::Vector2 end_position) = 0;

  virtual void _mouse_click_walk(engine::Vector2 mouse_target) = 0;
  virtual void _mouse_click_walk_attack(engine::Vector2 mouse_target) = 0;
  // The selected units stand in formation at the anchor, facing along the drag to the point.
  virtual void _formation_order(engine::Vector2 anchor, engine::Vector2 point) = 0;

  virtual UnitConstant::MOVE_TYPE_ENUM::Value get_move_type() const = 0;
  virtual bool is_region_mode() const = 0;
  // Region mode off, its switch and label back to off.
  virtual void end_region_mode() = 0;
};

}  // namespace sandtable
