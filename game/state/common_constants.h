/*
 * Holds compile-time values shared by the rest of the game: a large sentinel number, small enums
 * and a palette. The enums are unscoped but sit in their own namespaces, so their members need
 * that qualifier and still convert to integers without a cast.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace sandtable::CommonConstants {

// Stands for "no limit" and starts every nearest-by-squared-distance search; needs 64 bits.
inline constexpr int64_t MAX_INT = 9999999999;

namespace TIP_TYPE_ENUM {
enum Value { WARN, SUCCESS };
}

namespace SCENE_TYPE_ENUM {
enum Value { BATTLE, BIG_MAP };
}

namespace PLATFORM_ENUM {
enum Value { PC, MOBILE };
}

namespace GAME_MODE_ENUM {
enum Value { CAMPAIGN_MODE, SANDBOX_MODE };
}

// Components run red, green, blue, alpha on a scale from 0 to 1; alpha 1 is fully opaque.
inline constexpr engine::Color COLOR_GOLDEN{0.83f, 0.84f, 0.29f, 1.0f};
inline constexpr engine::Color COLOR_RED{0.8f, 0.29f, 0.25f, 1.0f};
inline constexpr engine::Color COLOR_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color COLOR_VIOLET{0.76f, 0.32f, 0.92f, 1.0f};
inline constexpr engine::Color COLOR_GREEN{0.25f, 0.74f, 0.25f, 1.0f};
inline constexpr engine::Color COLOR_DARK{0.4f, 0.4f, 0.4f, 1.0f};
inline constexpr engine::Color COLOR_GREY{0.6f, 0.6f, 0.6f, 1.0f};
inline constexpr engine::Color COLOR_SHALLOW_WHITE{0.8f, 0.8f, 0.8f, 1.0f};
inline constexpr engine::Color COLOR_BLUE{0.28f, 0.58f, 0.90f, 1.0f};

// Light of a campaign battle fought at night.
inline constexpr engine::Color NIGHT_COLOR{0.67f, 0.7f, 1.0f, 1.0f};

}  // namespace sandtable::CommonConstants
