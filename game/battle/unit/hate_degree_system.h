#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/node2d.h"
#include "game/state/common_constants.h"

namespace sandtable {

// What the hate-degree system reads of and asks of the unit that owns it.
class HateDegreeOwner {
 public:
  virtual ~HateDegreeOwner() = default;
  // The unit attacked now; null when none or freed (a fallen target still counts).
  virtual engine::Node2D* get_hate_attack_target() const = 0;
  virtual void change_attack_target_bo_hate(engine::Node2D* shooter) = 0;
};

// Lets a charging unit turn on the missile shooters that keep hitting it while it draws away
// from its target. Sits at its owner's origin, so distances are measured from the owner.
class HateDegreeSystem : public engine::Node2D {
 public:
  static constexpr int64_t HATE_VALUE_MAX = 1;

  HateDegreeSystem() : Node2D("HateDegreeSystem") {}
  std::string get_class() const override { return "HateDegreeSystem"; }

  void init_data(HateDegreeOwner* owner) { bs_unit_node = owner; }
  void start();
  void reset_and_stop();
  void add_hate_unit(engine::Node2D* shooter);

  bool is_run() const { return is_run_; }
  int64_t get_hate_value() const { return hate_value_; }
  double get_pre_attack_distance_square() const { return pre_attack_distance_square_; }
  size_t get_hate_unit_count() const { return hate_unit_node_list_.size(); }

  // A pursuit that the system started is under way.
  bool is_hate_attack = false;

 private:
  void _check_change_attack_target();
  void clear_records();

  HateDegreeOwner* bs_unit_node = nullptr;
  // Weak handles: a shooter freed meanwhile counts as not living.
  std::vector<engine::Ref<engine::Node2D>> hate_unit_node_list_;
  bool is_run_ = false;
  double pre_attack_distance_square_ = static_cast<double>(CommonConstants::MAX_INT);
  int64_t hate_value_ = 0;
};

}  // namespace sandtable
