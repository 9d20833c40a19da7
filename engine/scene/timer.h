#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

// Counts down on the scaled delta of processing or of the physics step; obeys its pause mode.
class Timer : public Node {
 public:
  enum class ProcessMode : uint8_t { IDLE, PHYSICS };

  Timer();
  std::string get_class() const override { return "Timer"; }

  void set_wait_time(double seconds) { wait_time_ = seconds; }
  double get_wait_time() const { return wait_time_; }
  void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
  bool is_one_shot() const { return one_shot_; }
  void set_autostart(bool autostart) { autostart_ = autostart; }
  void set_timer_process_mode(ProcessMode mode);
  void set_paused(bool paused) { paused_ = paused; }
  bool is_paused() const { return paused_; }

  // A positive time replaces the wait time. Restarts a running timer.
  void start(double seconds = -1.0);
  void stop() { time_left_ = 0.0; }
  bool is_stopped() const { return time_left_ <= 0.0; }
  double get_time_left() const { return time_left_ > 0.0 ? time_left_ : 0.0; }

  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

  Signal<> timeout;

 private:
  void tick(double delta);

  double wait_time_ = 1.0;
  double time_left_ = 0.0;
  bool one_shot_ = false;
  bool autostart_ = false;
  bool paused_ = false;
  ProcessMode mode_ = ProcessMode::IDLE;
};

}  // namespace engine
