#pragma once

#include <string_view>

// The uid of the player's own hero. It sits below the hero roster because the save files name it.
namespace sandtable::InitHeroConstants {

// Save files and the player's look-ups rely on this exact value.
inline constexpr std::string_view PLAYER_HERO_ID = "player_2d4c2dec-d077-125a-72da-26d05e741842";

}  // namespace sandtable::InitHeroConstants
