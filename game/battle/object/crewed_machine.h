#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_body_2d.h"
#include "game/battle/object/machine_crew.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/selectable_machine_node.h"
#include "game/unit/bs_team_unit_node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace sandtable {

namespace MachineLook {
inline constexpr const char* NO_WORKER_ICON_PATH = "resource/bs/interface/button/need_worker_icon.png";
inline constexpr const char* SELECT_EFFECT_PATH = "resource/bs/machine/select_effect.png";
}  // namespace MachineLook

// Where a crewed machine's parts stand.
struct CrewedMachineLayout {
  engine::Vector2 near_box;  // width and height, centred on the machine
  engine::Vector2 body_extents;
  engine::Vector2 check_worker_extents;
  std::vector<engine::Vector2> posts;
  engine::Vector2 icon_position;
};

// A siege machine of the player's side that works only with a full crew of foot soldiers:
// the parts every such machine has (selection ring, posts, calling area, crew icon and call
// marker) and its side of the crew protocol. Box selection finds it as a living body that
// takes the orders of its kind (`OrderNode`).
template <typename OrderNode>
class CrewedMachine : public engine::KinematicBody2D,
                      public OrderNode,
                      public GroupTypeNode,
                      public SiegeMachineNode,
                      public WallFloorNode {
 public:
  using Layout = CrewedMachineLayout;

  // ---- BiologyNode and GroupTypeNode ----
  UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const override { return biology_type; }
  UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const override { return living_status; }
  UnitConstant::GROUP_TYPE_ENUM::Value get_group_type() const override { return UnitConstant::GROUP_TYPE_ENUM::PLAYER; }

  // ---- SiegeMachineNode ----
  bool is_near(engine::Vector2 position) const override;
  void worker_is_reached(int64_t worker_index) override;
  void cancel_work(int64_t worker_index) override;
  engine::Vector2 get_machine_global_position() const override { return get_global_position(); }

  void need_worker() override;
  void cancel_need_worker() override;
  void selected() override;
  void cancel_selected() override;
  // Wall tops switch the floors of bodies that enter them; a machine keeps its own.
  void update_collision_mask(int /*bit*/, bool /*flag*/) override {}

  MachineCrew& get_crew() { return crew_; }
  const MachineCrew& get_crew() const { return crew_; }
  engine::Sprite* get_no_worker_icon() const { return no_worker_icon_node; }
  engine::Label* get_require_count() const { return require_count_node; }
  engine::Sprite* get_select_effect() const { return select_effect_node; }

  const UnitConstant::LIVING_STATUS_ENUM::Value living_status = UnitConstant::LIVING_STATUS_ENUM::LIVING;
  const UnitConstant::BIOLOGY_TYPE_ENUM::Value biology_type;
  int64_t counter = 0;

 protected:
  CrewedMachine(std::string name, UnitConstant::BIOLOGY_TYPE_ENUM::Value biology, const Layout& layout);

  // The crew has just become complete, or has just lost a member.
  virtual void on_crew_complete() = 0;
  virtual void on_crew_broken() = 0;

  engine::Sprite* no_worker_icon_node = nullptr;
  engine::Label* require_count_node = nullptr;
  engine::Node2D* post_list_node = nullptr;

 private:
  // Built before the crew, which keeps references to them.
  struct Parts {
    engine::Node2D* posts = nullptr;
    engine::Area2D* check_worker_area = nullptr;
    engine::Label* require_count = nullptr;
    engine::AnimationPlayer* marker_player = nullptr;
  };
  Parts build_parts(const Layout& layout);

  engine::Vector2 near_half_;
  engine::Sprite* select_effect_node = nullptr;
  Parts parts_;
  MachineCrew crew_;
};

extern template class CrewedMachine<BallistaOrderNode>;
extern template class CrewedMachine<BatteringRamOrderNode>;

}  // namespace sandtable
