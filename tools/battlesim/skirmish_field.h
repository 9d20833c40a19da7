#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

// The skirmish's field, shared with the battle units benchmark: two blocks facing each other
// across the middle of a 4000 x 2400 map, the soldier kinds repeating down each rank.
namespace battlesim {

enum class Side : uint8_t { PLAYER, ENEMY };

inline constexpr engine::Vector2 kSkirmishFieldSize{4000, 2400};

// Sword and shield, pike, archer with great shield, lance rider, mounted archer.
inline constexpr std::array<std::string_view, 5> kStandardMix{
    {"test_soldier_0007", "test_soldier_0001", "test_soldier_0010", "test_soldier_0005", "test_soldier_0018"}};

// Where the index-th unit of a side stands: rank by rank away from its front.
inline engine::Vector2 block_position(Side side, int index) {
  constexpr int kRows = 20;
  constexpr double kSpacing = 24;
  // The fronts lie 400 px apart.
  constexpr double kPlayerFront = 1800, kEnemyFront = 2200;
  const double top = (kSkirmishFieldSize.y - (kRows - 1) * kSpacing) / 2;
  const double depth = (index / kRows) * kSpacing;
  return {side == Side::PLAYER ? kPlayerFront - depth : kEnemyFront + depth, top + (index % kRows) * kSpacing};
}

}  // namespace battlesim
