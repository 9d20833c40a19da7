#pragma once

namespace sandtable::DebugConfig {

// Debug displays and unlocks: all off in a normal build.
inline constexpr bool LOCATION_DEBUG = false;
inline constexpr bool FULL_MAP_VIEW_OPEN = false;
inline constexpr bool BATTLE_MAP_UNIT_DRAW_MOVE_PATH = false;
inline constexpr bool BS_TEAM_NODE_SHOW_ID = false;
inline constexpr bool IS_BS_DEBUG_INFO_SHOW = false;
inline constexpr bool IS_SHOW_FPS = false;
inline constexpr bool CM_SOLDIER_ALL_AVAILABLE = false;
inline constexpr bool CM_UNLOCK_ALL_QL = false;

// Feature switches: turning one off stops the whole feature.
inline constexpr bool LOCATION_OPERATION_SWITCH = true;
inline constexpr bool AI_ROBBER_ALLOW_RUN = true;
inline constexpr bool HATE_DEGREE_SYSTEM_IS_OPEN = true;

}  // namespace sandtable::DebugConfig
