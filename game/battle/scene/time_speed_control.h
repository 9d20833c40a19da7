#pragma once

#include "engine/core/signal.h"

namespace sandtable {

// The battle's slow motion: sets the engine's time scale and tells every listener the new one.
class TimeSpeedControl {
 public:
  static constexpr double SLOW_TIME_SCALE = 0.4;
  static constexpr double NORMAL_TIME_SCALE = 1.0;

  static TimeSpeedControl& instance();

  // Both announce the scale every time, also when it does not change.
  void time_slow() { set_time_scale(SLOW_TIME_SCALE); }
  void time_normal() { set_time_scale(NORMAL_TIME_SCALE); }
  double get_current_time_scale() const { return current_time_scale; }

  engine::Signal<double> time_scale_update_sign;
  double current_time_scale = NORMAL_TIME_SCALE;

 private:
  void set_time_scale(double scale);
};

}  // namespace sandtable
