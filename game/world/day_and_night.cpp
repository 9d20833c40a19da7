/*
 * Builds one looping timeline that tints the map and calls the parent scene at fixed moments. The
 * constructor adds it to an animation player and sets the speed so that one loop fills one game
 * day; play and stop then drive that player, and the getters read its state and the current tint.
 */
#include "game/world/day_and_night.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/canvas_modulate.h"
#include "game/state/ws_constant.h"

namespace sandtable {

namespace {

using engine::Color;

// Resolved from the parent of DayAndNight, so it depends on both node names set in the
// constructor; renaming either one breaks the tint.
constexpr const char* kTintPath = "DayAndNight/DayAndNightController";
const Color kDayTint{1.0f, 1.0f, 1.0f, 1.0f};
const Color kNightTint{0.45f, 0.5f, 0.8f, 1.0f};

std::shared_ptr<engine::Animation> cycle() {
  const double length = WSConfig::DAY_AND_NIGHT_ANIMATION_SECONDS;
  engine::AnimationBuilder builder(length, true);
  // Full day lasts until 10, the change to night ends at 12, night holds until 18, and the tint is
  // back to day at the loop's end, so the jump to the start does not show.
  builder.property(kTintPath, "color",
                   {{0.0, kDayTint}, {10.0, kDayTint}, {12.0, kNightTint}, {18.0, kNightTint}, {length, kDayTint}});
  builder.call(".", DayAndNight::NIGHTFALL_SECONDS, "into_night");
  builder.call(".", DayAndNight::DAYBREAK_SECONDS, "into_day");
  // These are separate calls, not a blended track: the light steps to 0.25, 0.5 and 1.0 at dusk,
  // stays at 1.0 from 12 to 18, then steps down to 0 at 19.5.
  const std::pair<double, double> light_keys[] = {{10.0, 0.25}, {11.0, 0.5}, {12.0, 1.0},
                                                  {18.0, 0.5},  {19.0, 0.25}, {19.5, 0.0}};
  for (const auto& [time, scale] : light_keys) builder.call(".", time, "update_build_light", engine::Array{scale});
  return builder.build();
}

}  // namespace

DayAndNight::DayAndNight() : Node2D("DayAndNight") {
  animation_player_node = create_child<engine::AnimationPlayer>();
  // Two levels up from the player is the parent of DayAndNight. The "." calls land there, so that
  // node must offer into_night, into_day and update_build_light.
  animation_player_node->set_root_path("../..");
  animation_player_node->set_process_mode(engine::AnimationPlayer::ProcessMode::PHYSICS);
  animation_player_node->add_animation(ANIMATION_NAME, cycle());
  // Timeline length over day length: a 20-second timeline and a 40-second day would give 0.5.
  animation_player_node->set_speed_scale(WSConfig::DAY_AND_NIGHT_ANIMATION_SECONDS / WSConfig::ONE_DAY_DURATION_SECONDS);
  day_and_night_controller_node = create_child<engine::CanvasModulate>();
  day_and_night_controller_node->set_name("DayAndNightController");
}

void DayAndNight::play() { animation_player_node->play(ANIMATION_NAME); }

void DayAndNight::stop() { animation_player_node->stop(true); }

bool DayAndNight::is_playing() const { return animation_player_node->is_playing(); }

double DayAndNight::get_speed_scale() const { return animation_player_node->get_speed_scale(); }

double DayAndNight::get_position() const { return animation_player_node->get_current_animation_position(); }

Color DayAndNight::get_color() const { return day_and_night_controller_node->get_color(); }

}  // namespace sandtable
