#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/state/unit_constant.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class Label;
class Node;
class Node2D;
class RemoteTransform2D;
}  // namespace engine

namespace sandtable {

class BSTeamUnit;

// The crew of a siege machine: its posts, one slot per post, the call for idle foot soldiers
// of the player in the calling area, their arrival and their leaving. The machine decides
// what a full or broken crew means for it.
class MachineCrew {
 public:
  using WorkerStatus = UnitConstant::MACHINE_WORKER_STATUS_ENUM::Value;
  struct Slot {
    engine::Ref<BSTeamUnit> soldier_node;
    WorkerStatus machine_worker_status = UnitConstant::MACHINE_WORKER_STATUS_ENUM::ONROAD;
  };

  static constexpr int64_t CALL_INTERVAL = 40;
  static constexpr const char* MARKER_ON = "check_worker_effect_02";
  static constexpr const char* MARKER_OFF = "no_need_check_worker_effect";

  // The nodes are the machine's own and outlive the crew.
  MachineCrew(engine::Node2D& machine, engine::Node& post_list, engine::Area2D& check_worker_area,
              engine::Label& require_count, engine::AnimationPlayer& marker_player);

  // Takes the posts, in child order, and empties every slot.
  void ready();

  void need_worker();
  // Stops asking and sends every member away; all slots end empty.
  void cancel_need_worker();
  // True when this arrival completes the crew: the posts then carry their soldiers.
  bool worker_is_reached(int64_t worker_index);
  void cancel_work(int64_t worker_index);
  // The call of every CALL_INTERVAL ticks (stretched in slow motion) while a crew is wanted.
  void call_when_due(int64_t counter);
  void call_workers();
  void show_marker();
  void hide_marker();
  void play_crew_animation(std::string_view animation, std::optional<UnitConstant::DIRECTION_ENUM::Value> facing);

  int64_t worker_need_count() const { return static_cast<int64_t>(worker_node_list.size()); }
  int64_t empty_count() const;
  bool is_complete() const;
  bool is_need_worker() const { return need_worker_; }
  bool is_marker_open() const { return need_worker_effect_open; }
  const std::vector<std::optional<Slot>>& slots() const { return worker_node_list; }
  const std::vector<engine::RemoteTransform2D*>& posts() const { return posts_; }

 private:
  static bool may_serve(const BSTeamUnit& soldier);
  void write_require_count();
  void bind_post(size_t index, const BSTeamUnit* soldier);

  engine::Node2D& machine_;
  engine::Node& post_list_;
  engine::Area2D& check_worker_area_;
  engine::Label& require_count_;
  engine::AnimationPlayer& marker_player_;
  std::vector<engine::RemoteTransform2D*> posts_;
  std::vector<std::optional<Slot>> worker_node_list;
  bool need_worker_ = false;
  bool need_worker_effect_open = false;
};

}  // namespace sandtable
