/*
 * Keeps one queue sorted by due time on a clock that sums frame deltas, so a frame looks only at
 * the front entries that are due.
 */
#include "game/battle/object/stuck_arrow_clock.h"

#include <algorithm>
#include <utility>

namespace sandtable {

StuckArrowClock& StuckArrowClock::of(engine::Node& layer) {
  if (auto* clock = dynamic_cast<StuckArrowClock*>(layer.get_node(NODE_NAME))) return *clock;
  return *layer.create_child<StuckArrowClock>();
}

void StuckArrowClock::start(engine::Node& arrow, double seconds, std::function<void()> timeout) {
  const double due = now_ + seconds;
  // Equal due times go behind those already waiting, which keeps their starting order.
  const auto after = std::upper_bound(waiting_.begin(), waiting_.end(), due,
                                      [](double time, const Waiting& entry) { return time < entry.due; });
  waiting_.insert(after, Waiting{due, engine::Ref<engine::Node>(&arrow), std::move(timeout)});
}

void StuckArrowClock::_process(double delta) {
  now_ += delta;
  while (!waiting_.empty() && waiting_.front().due <= now_) {
    Waiting next = std::move(waiting_.front());
    // Removed before its callback runs, so a callback may call start again.
    waiting_.pop_front();
    if (next.arrow) next.timeout();
  }
}

}  // namespace sandtable
