#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/variant.h"

namespace sandtable {

// A siege machine as its crew sees it.
class SiegeMachineNode {
 public:
  virtual ~SiegeMachineNode() = default;

  // Strictly inside the machine's nearness box.
  virtual bool is_near(engine::Vector2 position) const = 0;
  virtual void worker_is_reached(int64_t worker_index) = 0;
  virtual void cancel_work(int64_t worker_index) = 0;
  virtual engine::Vector2 get_machine_global_position() const = 0;
};

// A body that can walk onto a city wall's top: the wall switches its floor's collision bits.
class WallFloorNode {
 public:
  virtual ~WallFloorNode() = default;
  virtual void update_collision_mask(int bit, bool flag) = 0;
};

// A great shield planted on the ground, as the unit that planted it sees it.
class PlacedGreatShieldNode {
 public:
  virtual ~PlacedGreatShieldNode() = default;

  virtual double get_e_hp() const = 0;
  // The slot record of the shield, with the strength it has left.
  virtual engine::Dictionary get_b_shield_json() const = 0;
  // Picked up: it fades out.
  virtual void take_back() = 0;
};

// The city gate as the battle's buttons and its rams see it.
class CityWallDoorNode {
 public:
  virtual ~CityWallDoorNode() = default;

  // Opens a closed gate or closes an open one; true when it is now open.
  virtual bool open_or_close_door() = 0;
  // Where a ram strikes it from.
  virtual engine::Vector2 get_attack_point() const = 0;
  // Its selection effect.
  virtual void select() = 0;
};

}  // namespace sandtable
