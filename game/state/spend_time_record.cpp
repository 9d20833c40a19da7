/*
 * Adds the ticks between start and stop to a total; starting again while running begins the open
 * interval anew.
 */
#include "game/state/spend_time_record.h"

#include "engine/core/time.h"

namespace sandtable {

void SpendTimeRecord::start() {
  started_at_ = engine::Time::get_ticks_msec();
  running_ = true;
}

void SpendTimeRecord::stop() {
  if (!running_) return;
  spend_time += engine::Time::get_ticks_msec() - started_at_;
  running_ = false;
}

void SpendTimeRecord::reset() {
  spend_time = 0;
  running_ = false;
}

}  // namespace sandtable
