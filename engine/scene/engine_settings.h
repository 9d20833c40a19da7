#pragma once

namespace engine::Engine {

// Scales the delta of processing, physics steps, timers and animations; 1 is normal speed.
void set_time_scale(double scale);
double get_time_scale();

inline constexpr int kPhysicsTicksPerSecond = 60;
inline constexpr double kPhysicsStep = 1.0 / kPhysicsTicksPerSecond;

// True when the run has no window, no drawing and no sound.
void set_headless(bool headless);
bool is_headless();

}  // namespace engine::Engine
