#include "game/battle/object/stuck_arrow_clock.h"

#include <algorithm>

#include "game/battle/object/parabola_flyer_adhere.h"

namespace sandtable {

StuckArrowClock& StuckArrowClock::of(engine::Node& layer) {
  if (auto* clock = dynamic_cast<StuckArrowClock*>(layer.get_node(NODE_NAME))) return *clock;
  return *layer.create_child<StuckArrowClock>();
}

void StuckArrowClock::start(ParabolaFlyerAdhere& copy, double seconds) {
  const double due = now_ + seconds;
  const auto after = std::upper_bound(waiting_.begin(), waiting_.end(), due,
                                      [](double time, const auto& entry) { return time < entry.first; });
  waiting_.emplace(after, due, engine::Ref<ParabolaFlyerAdhere>(&copy));
}

void StuckArrowClock::_process(double delta) {
  now_ += delta;
  while (!waiting_.empty() && waiting_.front().first <= now_) {
    engine::Ref<ParabolaFlyerAdhere> copy = std::move(waiting_.front().second);
    waiting_.pop_front();
    if (copy) copy->_on_Timer_timeout();
  }
}

}  // namespace sandtable
