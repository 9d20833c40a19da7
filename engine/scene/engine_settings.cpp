/*
 * Holds the program-wide time scale and headless flag.
 */
#include "engine/scene/engine_settings.h"

#include <algorithm>

namespace engine::Engine {

namespace {
double time_scale = 1.0;
bool headless = false;
}  // namespace

// A negative scale becomes 0, so time can stop but not run backwards.
void set_time_scale(double scale) { time_scale = std::max(0.0, scale); }
double get_time_scale() { return time_scale; }
void set_headless(bool value) { headless = value; }
bool is_headless() { return headless; }

}  // namespace engine::Engine
