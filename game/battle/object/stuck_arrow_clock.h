#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace sandtable {

class ParabolaFlyerAdhere;

// Counts down the stuck arrows of one battle layer to their fading: one node in the frame's
// pass for the thousands that a long fight leaves, where a timer each would be called every
// frame. It pauses and slows with the layer, as the arrows' own timers would.
class StuckArrowClock : public engine::Node {
 public:
  static constexpr const char* NODE_NAME = "StuckArrowClock";
  // The layer's clock, added on first use.
  static StuckArrowClock& of(engine::Node& layer);

  StuckArrowClock() : Node(NODE_NAME) {}
  std::string get_class() const override { return "StuckArrowClock"; }

  // Calls the copy's _on_Timer_timeout once `seconds` of the layer's time have passed, unless
  // it is gone by then.
  void start(ParabolaFlyerAdhere& copy, double seconds);
  size_t get_waiting_count() const { return waiting_.size(); }

  void _process(double delta) override;

 private:
  double now_ = 0.0;
  // By due time: every arrow waits as long, so each newcomer goes last.
  std::deque<std::pair<double, engine::Ref<ParabolaFlyerAdhere>>> waiting_;
};

}  // namespace sandtable
