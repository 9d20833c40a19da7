/*
 * Sets the engine's scale and current_time_scale before emitting, so a listener reading either one
 * already finds the new value.
 */
#include "game/battle/scene/time_speed_control.h"

#include "engine/scene/engine_settings.h"

namespace sandtable {

TimeSpeedControl& TimeSpeedControl::instance() {
  static TimeSpeedControl control;
  return control;
}

void TimeSpeedControl::set_time_scale(double scale) {
  engine::Engine::set_time_scale(scale);
  current_time_scale = scale;
  time_scale_update_sign.emit(scale);
}

}  // namespace sandtable
