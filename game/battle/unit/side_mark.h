#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/state/unit_constant.h"

// The side's colour worn on every figure (a tabard over the armour and a pennant on the back),
// so that the two crowds of a melee stay apart without looking at the rings under their feet.
// One light picture per grid, tinted by the side.
namespace sandtable::SideMark {

inline constexpr const char* FOOT_PATH = "resource/human/skin/side_mark/side_mark.png";
inline constexpr const char* MOUNTED_PATH = "resource/human/skin/side_mark/side_mark_cavalry.png";

// Saturated enough to survive the night's and the rain's blue light; nothing for a side
// that wears no mark.
inline std::optional<engine::Color> colour_of(UnitConstant::GROUP_TYPE_ENUM::Value side) {
  switch (side) {
    case UnitConstant::GROUP_TYPE_ENUM::PLAYER:
      return engine::Color{0.22f, 0.52f, 1.0f, 1.0f};
    case UnitConstant::GROUP_TYPE_ENUM::FRIEND:
      return engine::Color{0.78f, 0.36f, 1.0f, 1.0f};
    case UnitConstant::GROUP_TYPE_ENUM::ENEMY:
      return engine::Color{1.0f, 0.2f, 0.14f, 1.0f};
    default:
      return std::nullopt;
  }
}

}  // namespace sandtable::SideMark
