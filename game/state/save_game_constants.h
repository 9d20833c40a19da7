#pragma once

#include <string_view>

namespace sandtable::SaveGameConstants {

// The folder of the per-user data directory that holds every file the game keeps.
inline constexpr std::string_view SAVE_DIR = "save";
// Sandbox saves are "savegame_<milliseconds>.sav".
inline constexpr std::string_view SAVE_FILE_SUFFIX = "sav";

}  // namespace sandtable::SaveGameConstants
