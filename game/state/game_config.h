#pragma once

#include <string_view>

#include "engine/core/variant.h"
#include "game/state/common_constants.h"

namespace sandtable::GameConfig {

// The build option SANDTABLE_PLATFORM picks the input scheme for the whole program.
#if defined(SANDTABLE_PLATFORM_PC)
inline constexpr CommonConstants::PLATFORM_ENUM::Value PLATFORM = CommonConstants::PLATFORM_ENUM::PC;
#else
inline constexpr CommonConstants::PLATFORM_ENUM::Value PLATFORM = CommonConstants::PLATFORM_ENUM::MOBILE;
#endif

inline constexpr std::string_view VERSION = "1.1.0";

// The start screen shows one of these, drawn uniformly.
const engine::Array& HOME_PAGE_SLOGAN_LIST();

}  // namespace sandtable::GameConfig
