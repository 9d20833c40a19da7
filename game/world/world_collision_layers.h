#pragma once

#include <cstdint>

namespace sandtable {

// The world map's collision layers. They stay clear of the battle's bits (4 to 7, 18, 19),
// since world and battle may share one physics space.
struct WorldCollisionLayers {
  // Team bodies: on a layer of their own, colliding with nothing.
  static constexpr uint32_t TEAM_BODY = 1u << 8;
  // Meet areas see meet areas.
  static constexpr uint32_t MEET_AREA = 1u << 9;
  // Detection areas (CheckedBox), seen by view circles and the AI's search areas.
  static constexpr uint32_t CHECKED_AREA = 1u << 10;
  // The world's pointer area, seen by the teams' detail boxes and the locations' mouse boxes.
  static constexpr uint32_t MOUSE_AREA = 1u << 11;
  // What the pointer area lists at a click: the teams' detail boxes and the locations' mouse boxes.
  static constexpr uint32_t MOUSE_TARGET = 1u << 12;
};

}  // namespace sandtable
