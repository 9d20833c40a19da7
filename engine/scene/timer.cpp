#include "engine/scene/timer.h"

namespace engine {

// A timer is called by the one pass that ticks it.
Timer::Timer() : Node("Timer") { set_timer_process_mode(ProcessMode::IDLE); }

void Timer::set_timer_process_mode(ProcessMode mode) {
  mode_ = mode;
  set_process(mode == ProcessMode::IDLE);
  set_physics_process(mode == ProcessMode::PHYSICS);
}

void Timer::start(double seconds) {
  if (seconds > 0.0) wait_time_ = seconds;
  time_left_ = wait_time_;
}

void Timer::_ready() {
  if (autostart_) start();
}

void Timer::_process(double delta) {
  if (mode_ == ProcessMode::IDLE) tick(delta);
}

void Timer::_physics_process(double delta) {
  if (mode_ == ProcessMode::PHYSICS) tick(delta);
}

void Timer::tick(double delta) {
  if (paused_ || time_left_ <= 0.0) return;
  time_left_ -= delta;
  if (time_left_ > 0.0) return;
  // A repeating timer keeps the overshoot so that its period stays exact.
  time_left_ = one_shot_ ? 0.0 : std::max(wait_time_ + time_left_, 1e-9);
  timeout.emit();
}

}  // namespace engine
