/*
 * Shows the time of day with two pictures of the same size, a face and a hand. Each frame the
 * hand's angle is worked out afresh from the day-and-night position; the clock keeps no time of
 * its own, so it cannot drift from that position.
 */
#include "game/world/world_clock.h"

#include <numbers>

#include "engine/render/texture.h"
#include "engine/ui/texture_rect.h"
#include "game/state/ws_constant.h"
#include "game/world/day_and_night.h"

namespace sandtable {

namespace {

engine::TextureRect* add_dial_part(engine::Control& clock, const char* name, const char* path) {
  auto* part = clock.create_child<engine::TextureRect>();
  part->set_name(name);
  part->set_texture(engine::load_texture(path));
  part->set_expand(true);
  part->set_rect({{0, 0}, {WorldClock::SIDE, WorldClock::SIDE}});
  part->set_mouse_filter(engine::MouseFilter::IGNORE);
  return part;
}

}  // namespace

WorldClock::WorldClock(const DayAndNight& day_and_night) : Control("Clock"), day_and_night_(day_and_night) {
  set_size({SIDE, SIDE});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  add_dial_part(*this, "Face", "resource/ws/interface/clock_face.png");
  hand_node = add_dial_part(*this, "Hand", "resource/ws/interface/clock_hand.png");
  // Turns the hand about the middle of the dial, (22, 22), rather than a corner.
  hand_node->set_pivot_offset({SIDE / 2, SIDE / 2});
}

double WorldClock::get_hand_rotation() const {
  // The share of the full cycle, in radians: a quarter of the animation gives half of pi.
  return day_and_night_.get_position() / WSConfig::DAY_AND_NIGHT_ANIMATION_SECONDS * 2 * std::numbers::pi;
}

void WorldClock::_process(double /*delta*/) { hand_node->set_rotation(get_hand_rotation()); }

}  // namespace sandtable
