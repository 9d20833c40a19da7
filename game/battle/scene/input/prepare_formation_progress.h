#pragma once

#include <cstdint>

#include "engine/ui/control.h"

namespace sandtable {

// The ring that fills under a held finger; full when the hold becomes a formation order.
class PrepareFormationProgress : public engine::Control {
 public:
  // The fill's length at playback speed 1, in fixed steps (one second).
  static constexpr double animation_named_show_spend_frames = 60.0;
  static constexpr double kRadius = 18.0;

  PrepareFormationProgress();
  std::string get_class() const override { return "PrepareFormationProgress"; }

  // The ring fills in `frames` fixed steps.
  void init_data(int64_t frames);
  // Keeps the fill in step with real time under slow motion.
  void time_scale_update(double time_scale);
  void start();
  void break_up();

  double get_progress() const { return progress_; }
  double get_playback_speed() const { return playback_speed_; }

  void _process(double delta) override;
  void _draw() override;

  double playback_speed_init = 1.0;

 private:
  double playback_speed_ = 1.0;
  double progress_ = 0.0;
  bool filling_ = false;
};

}  // namespace sandtable
