#pragma once

#include <string_view>

#include "engine/core/variant.h"

// Battle sound effects: what a unit asks to sound, and the pools the sounds come from.
namespace sandtable::SoundConstants {

namespace SFX_TYPE_ENUM {
inline constexpr std::string_view BOW_DRAW = "BOW_DRAW";
inline constexpr std::string_view ATTACK = "ATTACK";
inline constexpr std::string_view BODY_FALL = "BODY_FALL";
}  // namespace SFX_TYPE_ENUM

namespace SFX_DETAIL_TYPE_ENUM {
inline constexpr std::string_view BOW_DRAW = "BOW_DRAW";
inline constexpr std::string_view BOW_ATTACK = "BOW_ATTACK";
inline constexpr std::string_view CROSSBOW_ATTACK = "CROSSBOW_ATTACK";
inline constexpr std::string_view DEFAULT_ATTACK = "DEFAULT_ATTACK";
inline constexpr std::string_view BODY_FALL = "BODY_FALL";
}  // namespace SFX_DETAIL_TYPE_ENUM

inline constexpr std::string_view SFX_FOLDER = "resource/sound/sfx/unit_attack";

// The battle map's weather sound while it rains; the file's own extension is found at load.
inline constexpr std::string_view RAIN_SOUND_PATH = "resource/sound/sfx/environment/rain";

// Pool name to the paths of its sounds, in order.
const engine::Dictionary& SFX_STREAM_PATH_DIC();

}  // namespace sandtable::SoundConstants
