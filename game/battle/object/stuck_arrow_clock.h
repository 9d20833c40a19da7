#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace sandtable {

// Counts down the arrows of one battle layer, stuck in what they hit or lying on the ground,
// to their fading: one node in the frame's pass for the thousands that a long fight leaves,
// where a timer each would be called every frame. It pauses and slows with the layer, as the
// arrows' own timers would.
class StuckArrowClock : public engine::Node {
 public:
  static constexpr const char* NODE_NAME = "StuckArrowClock";
  // The layer's clock, added on first use.
  static StuckArrowClock& of(engine::Node& layer);

  StuckArrowClock() : Node(NODE_NAME) {}
  std::string get_class() const override { return "StuckArrowClock"; }

  // Calls `timeout` once `seconds` of the layer's time have passed, unless `arrow` is gone.
  void start(engine::Node& arrow, double seconds, std::function<void()> timeout);
  size_t get_waiting_count() const { return waiting_.size(); }

  void _process(double delta) override;

 private:
  struct Waiting {
    double due;
    engine::Ref<engine::Node> arrow;
    std::function<void()> timeout;
  };
  double now_ = 0.0;
  // By due time: every arrow waits as long, so each newcomer goes last.
  std::deque<Waiting> waiting_;
};

}  // namespace sandtable
