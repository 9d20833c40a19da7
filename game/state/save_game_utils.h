#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/codec.h"
#include "engine/core/variant.h"
#include "game/state/campaign_file_state.h"

// Writes and reads the files the game keeps between runs, each one dictionary in the save
// folder: sandbox saves, the campaign file, the user settings and the control groups. File names are bare
// names inside the folder; any other name is refused.
namespace sandtable::SaveGameUtils {

inline constexpr std::string_view SAVE_FILE_PREFIX = "savegame_";
inline constexpr std::string_view CM_DATA_FILE_NAME = "cm_data";
inline constexpr std::string_view USER_SETTING_FILE_NAME = "user_setting_data";
inline constexpr std::string_view CM_SOLDIER_CONFIG_FILE_NAME = "cm_soldier_config";

// Every writer returns whether the file was written; a sandbox write that failed shows a
// warning notice and leaves the current save file as it was.

// A new "savegame_<milliseconds>.sav"; a name already taken moves on by one millisecond.
bool save_new_game();
bool save_game(const engine::String& file_name);
// save_game into the current save file.
bool quick_save();
// The file's seven state keys become the game's state and the file the current one; a file
// that is missing, not a whole sandbox save or holds a value out of range is refused with a
// warning and changes nothing.
bool load_game(const engine::String& file_name);
// Removes a sandbox save of the save folder; a name that is no plain file name there, or a
// file that cannot be removed, is refused with a warning notice.
bool delete_save(const engine::String& file_name);
// The stored dictionary; an empty one when no such file exists, null when the file cannot
// be read or holds anything but a dictionary. Both failures are printed.
engine::Variant load_data_from_file(const engine::String& file_name);

// The kinds of file the save folder holds, each read with checks of its own.
enum class FileKind { SANDBOX_SAVE, CAMPAIGN, USER_SETTING, CONTROL_GROUP };
// The kind the game reads a file of that name as: its three fixed names, and sandbox saves
// by their suffix; none for any other name.
std::optional<FileKind> kind_of_file_name(std::string_view file_name);
// Why the game refuses the bytes as a file of that kind (any dictionary without a kind), in
// the words it prints; empty when it takes them. `source` names the bytes.
std::string refusal_of_bytes(const engine::Bytes& bytes, std::string_view source, std::optional<FileKind> kind);

// Each loader's work on a file's bytes already read, with the same limits, checks, effects
// and notices (for tests and fuzzing); `source` names the bytes in prints.
engine::Variant load_data_from_bytes(const engine::Bytes& bytes, std::string_view source);
bool load_game_from_bytes(const engine::Bytes& bytes);
void load_cm_data_from_bytes(const engine::Bytes& bytes);
void load_user_setting_from_bytes(const engine::Bytes& bytes);
void load_control_group_from_bytes(const engine::Bytes& bytes);

// Where the campaign file's members live.
void set_campaign_file_state(CampaignFileState state);
// Forgets the registered members when they are those whose level_max this is (their owner
// is going away); another owner's stay registered.
void unset_campaign_file_state(const int64_t* level_max);
// The campaign's progress, heroes, team, goods and money, and a notice of how that went.
// Written in campaign mode only: a sandbox game never overwrites the campaign's team.
bool save_cm_data();
// Restores each key the campaign file holds; a file with a key of the wrong type or a value
// out of range (SaveRecordChecks) restores nothing and is set aside as "cm_data.refused-<ms>"
// with a warning notice, so no later write replaces it. Campaign heroes that are no records
// are skipped.
void load_cm_data();

// Writes the saved settings and shows whether that worked.
bool save_user_setting();
// The settings file, then the control-group file; a missing or unusable file keeps what is,
// and an unusable one is set aside as the campaign file is.
void load_user_setting();
// No notice either way; a failure is printed only.
bool save_cm_soldier_config(const engine::Dictionary& config);

void update_save_file_name(const engine::String& file_name);
engine::String get_current_save_file_name();

}  // namespace sandtable::SaveGameUtils
