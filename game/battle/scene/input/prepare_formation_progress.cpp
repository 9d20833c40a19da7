/*
 * Draws a ring around the pointer that fills clockwise from the top while a press is held.
 * init_data turns the hold's length into a playback speed, start places and shows the empty ring,
 * _process advances it and _draw paints it. A full ring stays on screen until break_up hides it.
 */
#include "game/battle/scene/input/prepare_formation_progress.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input.h"

namespace sandtable {

namespace {

constexpr engine::Color kTrackColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kFillColor{1.0f, 0.85f, 0.3f, 0.95f};
constexpr double kWidth = 4.0;
constexpr int kSegments = 40;

}  // namespace

PrepareFormationProgress::PrepareFormationProgress() {
  set_name("PrepareFormationProgress");
  set_size({kRadius * 2.0, kRadius * 2.0});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_visible(false);
}

// With 30 frames the speed is 60 / 30 = 2, so the ring fills in half a second. `frames` must be
// above zero. This also drops any time scale applied before, so time_scale_update has to come
// after it.
void PrepareFormationProgress::init_data(int64_t frames) {
  playback_speed_init = animation_named_show_spend_frames / static_cast<double>(frames);
  playback_speed_ = playback_speed_init;
}

// Divides the initial speed, not the current one, so repeated calls don't add up: a speed of 2 at
// scale 0.5 becomes 4 however often it is set.
void PrepareFormationProgress::time_scale_update(double time_scale) { playback_speed_ = playback_speed_init / time_scale; }

void PrepareFormationProgress::start() {
  set_position(engine::Input::get_mouse_position() - get_size() / 2.0);
  progress_ = 0.0;
  filling_ = true;
  set_visible(true);
  update();
}

void PrepareFormationProgress::break_up() {
  filling_ = false;
  progress_ = 0.0;
  set_visible(false);
}

void PrepareFormationProgress::_process(double delta) {
  if (!filling_) return;
  // `delta` is scaled by the time scale, which the playback speed divides out again.
  progress_ = std::min(1.0, progress_ + delta * playback_speed_);
  if (progress_ >= 1.0) filling_ = false;
  update();
}

void PrepareFormationProgress::_draw() {
  const engine::Vector2 centre = get_size() / 2.0;
  draw_circle(centre, kRadius - kWidth / 2.0, kTrackColor, false, kWidth);
  // Rounds to the nearest of 40 segments: progress 0.5 gives 20, and anything below 0.0125 gives 0
  // and leaves only the track.
  const int filled = static_cast<int>(std::lround(progress_ * kSegments));
  if (filled == 0) return;
  std::vector<engine::Vector2> arc;
  for (int i = 0; i <= filled; ++i) {
    const double angle = -M_PI / 2.0 + 2.0 * M_PI * i / kSegments;
    arc.push_back(centre + engine::Vector2{std::cos(angle), std::sin(angle)} * (kRadius - kWidth / 2.0));
  }
  draw_polyline(arc, kFillColor, kWidth);
}

}  // namespace sandtable
