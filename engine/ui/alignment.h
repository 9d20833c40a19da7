#pragma once

#include "engine/core/math.h"

namespace engine {

// Four values, one per side of a rectangle: anchors, offsets, margins, nine-patch borders.
struct Sides {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  constexpr Vector2 begin() const { return {left, top}; }
  // What the sides take from a rectangle's size.
  constexpr Vector2 total() const { return {left + right, top + bottom}; }
  // The rectangle with the sides taken off.
  constexpr Rect2 inset(const Rect2& rect) const { return {rect.position + begin(), rect.size - total()}; }
  constexpr bool operator==(const Sides&) const = default;
};

enum class HAlign : uint8_t { LEFT, CENTER, RIGHT };
enum class VAlign : uint8_t { TOP, CENTER, BOTTOM };

// Where a piece of `size` starts inside `space` along one axis.
constexpr double align_offset(double space, double size, double factor) { return (space - size) * factor; }
constexpr double align_factor(HAlign a) { return a == HAlign::LEFT ? 0.0 : (a == HAlign::CENTER ? 0.5 : 1.0); }
constexpr double align_factor(VAlign a) { return a == VAlign::TOP ? 0.0 : (a == VAlign::CENTER ? 0.5 : 1.0); }

}  // namespace engine
