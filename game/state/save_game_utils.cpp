/*
 * Moves game state between memory and the save folder: sandbox saves, the campaign file, the user
 * settings and the control groups. Saving gathers a dictionary, mostly from the global singletons,
 * and writes it through save_data_to_file. Loading decodes the bytes, checks the result and passes
 * it to an apply function, whether the bytes come from a file or from the caller. Campaign values
 * live elsewhere and are reached through pointers, which must be registered with
 * set_campaign_file_state before they can be saved or loaded. Sandbox saves also keep the current
 * file name up to date, which quick_save relies on.
 */
#include "game/state/save_game_utils.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/user_files.h"
#include "game/state/debug_config.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/global_user_setting.h"
#include "game/state/message_constants.h"
#include "game/state/notice_board.h"
#include "game/state/player_hero_id.h"
#include "game/state/save_game_constants.h"
#include "game/state/save_record_checks.h"

namespace sandtable::SaveGameUtils {

namespace {

constexpr NoticeBoard::Kind kSuccess = MessageConstants::MESSAGE_TYPE_ENUM::SUCCESS;
constexpr NoticeBoard::Kind kWarn = MessageConstants::MESSAGE_TYPE_ENUM::WARN;

engine::UserFolder save_folder() {
  engine::UserFolder folder{std::string(SaveGameConstants::SAVE_DIR)};
  // Once per folder a run: writes killed part-way, in this run or before, leave temporary files.
  static std::filesystem::path swept;
  // The static path starts empty and then holds the folder last swept, so repeated calls skip the
  // sweep until the folder's path changes.
  if (folder.path() != swept) {
    swept = folder.path();
    if (const int removed = folder.remove_stale_temporary_files(); removed > 0) {
      engine::print_debug("删除未写完的临时存档: ", removed);
    }
  }
  return folder;
}

// Prints the reason for a failure but posts no notice; telling the player is left to the callers,
// which know what was being saved.
bool save_data_to_file(const engine::Dictionary& record, std::string_view file_name) {
  std::string error;
  if (save_folder().write_value(file_name, record, &error)) return true;
  engine::print_error("存档写入失败: ", file_name, ": ", error);
  return false;
}

// For example, 1700000000000 gives "savegame_1700000000000.sav".
engine::String new_save_file_name(int64_t milliseconds) {
  return std::string(SAVE_FILE_PREFIX) + std::to_string(milliseconds) + "." +
         std::string(SaveGameConstants::SAVE_FILE_SUFFIX);
}

// The player's own hero is written twice, alone as player_json and again inside hero_data_dic. The
// save time is taken when the record is built.
engine::Dictionary sandbox_save_record() {
  const GlobalPlayerData& player = GlobalPlayerData::instance();
  const GlobalArmyData& army = GlobalArmyData::instance();
  return engine::Dictionary{
      {"player_data", player.player_data},
      {"player_json", army.hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID)},
      {"team_data", player.team_data},
      {"idle_team_data", player.idle_team_data},
      {"my_goods_list", player.my_goods_list},
      {"army_data", army.army_data},
      {"hero_data_dic", army.hero_data_dic},
      {"castle_data", player.castle_data},
      {"save_info", engine::Dictionary{{"save_time", engine::Time::get_datetime_string()}}},
  };
}

// The one registration of campaign pointers. A null pointer means that nothing is registered:
// loading skips that value and saving refuses.
CampaignFileState& campaign_file_state() {
  // Never destroyed: a campaign state that lives to the end of the program unsets it on the way out.
  static auto* const state = new CampaignFileState();
  return *state;
}

// Drops entries that are not dictionaries and keeps the order of the rest: {A, 5, B} becomes {A,
// B}, with 5 printed. One bad hero thus does not cost the others.
engine::Array hero_records_only(const engine::Array& heroes) {
  engine::Array records;
  for (const engine::Variant& hero : heroes) {
    if (hero.is_dictionary()) {
      records.append(hero);
    } else {
      engine::print_error("战役英雄记录无效, 跳过: ", hero.to_string());
    }
  }
  return records;
}

// What each kind of file must hold beyond being a dictionary.
std::string kind_refusal(const engine::Dictionary& record, FileKind kind) {
  // An empty string means accepted. Settings have no rule here because load_by_user_setting_json
  // judges each value by itself, so one wrong value does not refuse the whole file.
  switch (kind) {
    case FileKind::SANDBOX_SAVE: return SaveRecordChecks::sandbox_save_refusal(record);
    case FileKind::CAMPAIGN: return SaveRecordChecks::campaign_file_refusal(record);
    case FileKind::CONTROL_GROUP: return SaveRecordChecks::control_group_refusal(record);
    case FileKind::USER_SETTING: break;
  }
  return {};
}

// A decoded file: the record, or null and why.
struct CheckedFile {
  engine::Variant record;
  // Empty exactly when the record was accepted; callers test this text, not the record, to tell
  // success from refusal.
  std::string refusal;
};

// The checks build on each other: the bytes must decode, then be a dictionary, and only then may
// as_dictionary feed the rules of the kind. Without a kind those rules are skipped and any
// dictionary passes.
CheckedFile check_bytes(const engine::Bytes& bytes, std::string_view source, std::optional<FileKind> kind) {
  engine::DecodeResult decoded = engine::codec::decode(bytes);
  if (!decoded.ok()) return {{}, "存档文件无法读取: " + std::string(source) + ": " + decoded.error};
  if (!decoded.value.is_dictionary()) return {{}, "存档文件内容不是字典: " + std::string(source)};
  std::string refusal = kind ? kind_refusal(decoded.value.as_dictionary(), *kind) : std::string();
  if (!refusal.empty()) return {{}, std::move(refusal)};
  return {std::move(decoded.value), {}};
}

// How a notice names the file that the game keeps under that name.
std::string_view shown_name(std::string_view file_name) {
  // Any name but the first two is shown as the control groups, so a new kind of kept file needs
  // its own line here.
  if (file_name == CM_DATA_FILE_NAME) return "战役存档";
  if (file_name == USER_SETTING_FILE_NAME) return "用户设置";
  return "编队配置";
}

// Moves a refused file out of the way of the next write and tells the player where it went.
// Only a plain file is moved: a folder, a pipe or a device holds nothing of the player's. A
// folder where nothing can be renamed takes no write either.
void set_aside_refused(const engine::UserFolder& folder, std::string_view file_name) {
  std::error_code error;
  // symlink_status does not follow links, so a symbolic link is left in place too. If the status
  // cannot be read, the type is not regular and the function returns without throwing.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.path() / file_name, error))) return;
  // The time in the tag keeps files refused at different moments apart, as in
  // "refused-1700000000000".
  const std::string tag = "refused-" + std::to_string(engine::Time::get_unix_time_msec());
  const std::optional<std::string> aside = folder.set_aside(file_name, tag);
  if (!aside) {
    engine::print_error("已损坏的文件无法移开: ", file_name);
    return;
  }
  engine::print_error("已损坏的文件已另存为: ", *aside);
  NoticeBoard::post(MessageConstants::MESSAGE_FILE_DAMAGED_KEPT, kWarn,
                    engine::Array{engine::String(shown_name(file_name)), engine::String(*aside)});
}

// A file of the save folder as a loader takes it: the record; an empty one when nothing stands
// at the name (printed as missing); null when it cannot be read or is refused (printed).
// `refused` tells the last apart.
engine::Variant read_checked(const engine::UserFolder& folder, std::string_view file_name,
                             std::optional<FileKind> kind, bool* refused) {
  *refused = false;
  // Only a plain file name can count as missing. Any other name goes on to read_bytes, and an
  // error there makes it a refusal instead of an empty record.
  if (engine::UserFolder::is_plain_file_name(file_name) && !folder.exists(file_name)) {
    engine::print_error("存档文件不存在: ", file_name);
    return engine::Dictionary();
  }
  const engine::FileBytesResult read = folder.read_bytes(file_name);
  // A failed read is put in the same form as a failed check, so both are printed and flagged in
  // one place below.
  CheckedFile file = read.ok() ? check_bytes(read.bytes, file_name, kind)
                               : CheckedFile{{}, "存档文件无法读取: " + read.error};
  if (file.refusal.empty()) return std::move(file.record);
  engine::print_error(file.refusal);
  *refused = true;
  return engine::Variant();
}

// A campaign, settings or control-group file: as read_checked, and a refused file is set
// aside, never left for the next write.
engine::Variant read_kept_file(std::string_view file_name, FileKind kind) {
  const engine::UserFolder folder = save_folder();
  bool refused = false;
  engine::Variant record = read_checked(folder, file_name, kind, &refused);
  // A missing file is not flagged as refused, so the usual first start without these files moves
  // nothing and posts no notice.
  if (refused) set_aside_refused(folder, file_name);
  return record;
}

// The record the bytes hold when a file of that kind may hold it, else null (printed).
engine::Variant checked_record(const engine::Bytes& bytes, std::string_view source, FileKind kind) {
  CheckedFile file = check_bytes(bytes, source, kind);
  if (!file.refusal.empty()) engine::print_error(file.refusal);
  return std::move(file.record);
}

// The loaders below take a decoded file: a dictionary, else null (already printed).

bool apply_game(const engine::Variant& record) {
  // The order matters: load_data is reached only with a dictionary, and a null record goes
  // straight to the failure notice.
  if (record.is_dictionary() && GlobalDataUtils::load_data(record.as_dictionary())) return true;
  NoticeBoard::post(MessageConstants::MESSAGE_LOAD_FAILED, kWarn);
  return false;
}

void apply_user_setting(const engine::Variant& settings) {
  // An empty record is what a missing file yields; the settings then stay as they are.
  if (settings.is_dictionary() && !settings.as_dictionary().is_empty()) {
    GlobalUserSetting::instance().load_by_user_setting_json(settings.as_dictionary());
  }
}

void apply_control_group(const engine::Variant& config) {
  if (config.is_dictionary()) GlobalUserSetting::instance().load_cm_soldier_config(config.as_dictionary());
}

// Each part is applied on its own, so a record with only some of the keys changes only those
// values. The conversions make no type test here; both callers pass records that went through the
// CAMPAIGN check first.
void apply_cm_data(const engine::Variant& file) {
  if (!file.is_dictionary()) return;
  const engine::Dictionary record = file.as_dictionary();
  const CampaignFileState& campaign = campaign_file_state();
  GlobalPlayerData& player = GlobalPlayerData::instance();
  if (record.has("level_max") && campaign.level_max) *campaign.level_max = record.get("level_max").as_int();
  if (record.has("cm_hero_list") && campaign.cm_hero_list) {
    *campaign.cm_hero_list = hero_records_only(record.get("cm_hero_list").as_array());
    // Must follow the assignment above, so that the callback finds the newly loaded heroes in the
    // list.
    if (campaign.cm_hero_list_add_to_memory) campaign.cm_hero_list_add_to_memory();
  }
  if (record.has("cm_level_data") && campaign.cm_level_data) {
    *campaign.cm_level_data = record.get("cm_level_data").as_dictionary();
  }
  if (record.has("team_data")) player.team_data = record.get("team_data").as_array();
  if (record.has("my_goods_list")) player.my_goods_list = record.get("my_goods_list").as_array();
  if (record.has("player_data")) player.player_data = record.get("player_data").as_dictionary();
}

}  // namespace

bool save_new_game() {
  const engine::UserFolder folder = save_folder();
  // Starts from the current time and counts up while the name is taken: if the names for 1000 and
  // 1001 exist, 1002 is used. A new save therefore does not pick the name of an existing one.
  int64_t milliseconds = engine::Time::get_unix_time_msec();
  while (folder.exists(new_save_file_name(milliseconds))) ++milliseconds;
  return save_game(new_save_file_name(milliseconds));
}

bool save_game(const engine::String& file_name) {
  // Runs before the record is built, so that the saved player data includes the updated position.
  GlobalDataUtils::update_player_position();
  if (!save_data_to_file(sandbox_save_record(), file_name)) {
    NoticeBoard::post(MessageConstants::MESSAGE_ARCHIVE_FAILED, kWarn);
    return false;
  }
  // Reached only after a successful write; a failed save leaves quick_save pointing at the earlier
  // file.
  update_save_file_name(file_name);
  return true;
}

// Writes to whatever name update_save_file_name stored last, normally that of the latest
// successful save or load.
bool quick_save() { return save_game(get_current_save_file_name()); }

// The name becomes current only if the load succeeds, so a failed load does not redirect the next
// quick save.
bool load_game(const engine::String& file_name) {
  if (!apply_game(load_data_from_file(file_name))) return false;
  update_save_file_name(file_name);
  return true;
}

// Leaves the current save name alone, since bytes have no file name that a quick save could go
// back to.
bool load_game_from_bytes(const engine::Bytes& bytes) { return apply_game(load_data_from_bytes(bytes, "存档")); }

bool delete_save(const engine::String& file_name) {
  if (save_folder().remove(file_name)) return true;
  engine::print_error("存档无法删除: ", file_name);
  NoticeBoard::post(MessageConstants::MESSAGE_DELETE_ARCHIVE_FAILED, kWarn);
  return false;
}

engine::Variant load_data_from_file(const engine::String& file_name) {
  bool refused = false;
  // Passes no kind, so only decoding and the dictionary test apply. The refused flag is dropped on
  // purpose of this path: a refused file stays where it is, unlike in read_kept_file.
  return read_checked(save_folder(), file_name, std::nullopt, &refused);
}

engine::Variant load_data_from_bytes(const engine::Bytes& bytes, std::string_view source) {
  CheckedFile file = check_bytes(bytes, source, std::nullopt);
  if (!file.refusal.empty()) engine::print_error(file.refusal);
  return std::move(file.record);
}

// The fixed names are compared before the suffix, so they win whatever they end in.
// "savegame_1000.sav" is a sandbox save by its ending, and "notes.txt" has no kind.
std::optional<FileKind> kind_of_file_name(std::string_view file_name) {
  if (file_name == CM_DATA_FILE_NAME) return FileKind::CAMPAIGN;
  if (file_name == USER_SETTING_FILE_NAME) return FileKind::USER_SETTING;
  if (file_name == CM_SOLDIER_CONFIG_FILE_NAME) return FileKind::CONTROL_GROUP;
  if (file_name.ends_with("." + std::string(SaveGameConstants::SAVE_FILE_SUFFIX))) return FileKind::SANDBOX_SAVE;
  return std::nullopt;
}

// Only judges: it prints nothing and applies nothing, and an empty result means the bytes are
// acceptable.
std::string refusal_of_bytes(const engine::Bytes& bytes, std::string_view source, std::optional<FileKind> kind) {
  return check_bytes(bytes, source, kind).refusal;
}

void set_campaign_file_state(CampaignFileState state) { campaign_file_state() = std::move(state); }

void unset_campaign_file_state(const int64_t* level_max) {
  // The pointer serves as the owner's identity. If B registers before A is torn down, A's call
  // does not match and B's registration survives.
  if (campaign_file_state().level_max == level_max) campaign_file_state() = CampaignFileState();
}

// False does not always mean a failed write: it is also returned when every level is unlocked,
// outside campaign mode and when no campaign is registered. A caller must not treat it as an error
// by itself.
bool save_cm_data() {
  if (DebugConfig::CM_SOLDIER_ALL_AVAILABLE) {
    NoticeBoard::post(MessageConstants::CM_DATA_ARCHIVE_NOT_NEEDED, kSuccess);
    return false;
  }
  // Team, goods and player data sit in the same singleton in both modes, so saving here during a
  // sandbox game would put the sandbox values into the campaign file.
  if (GlobalCommonData::instance().current_game_mode != CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE) {
    engine::print_debug("沙盒模式, 不写入战役存档");
    return false;
  }
  const CampaignFileState& campaign = campaign_file_state();
  if (!campaign.level_max || !campaign.cm_hero_list || !campaign.cm_level_data) {
    engine::print_error("战役数据不存在, 无法保存");
    return false;
  }
  // Must come before the record is built, so that the file receives the hero list as the sync
  // leaves it.
  GlobalArmyData::instance().sync_hero_json(*campaign.cm_hero_list);
  const GlobalPlayerData& player = GlobalPlayerData::instance();
  const engine::Dictionary record{
      {"level_max", *campaign.level_max},
      {"cm_hero_list", *campaign.cm_hero_list},
      {"team_data", player.team_data},
      {"my_goods_list", player.my_goods_list},
      {"cm_level_data", *campaign.cm_level_data},
      {"player_data", player.player_data},
  };
  if (!save_data_to_file(record, CM_DATA_FILE_NAME)) {
    NoticeBoard::post(MessageConstants::CM_DATA_ARCHIVE_FAILED, kWarn);
    return false;
  }
  NoticeBoard::post(MessageConstants::CM_DATA_ARCHIVE_SUCCESS, kSuccess);
  return true;
}

void load_cm_data() { apply_cm_data(read_kept_file(CM_DATA_FILE_NAME, FileKind::CAMPAIGN)); }

// Applies the same checks as load_cm_data, but there is no file to set aside, so a refusal is only
// printed.
void load_cm_data_from_bytes(const engine::Bytes& bytes) {
  apply_cm_data(checked_record(bytes, CM_DATA_FILE_NAME, FileKind::CAMPAIGN));
}

bool save_user_setting() {
  if (!save_data_to_file(GlobalUserSetting::instance().get_save_setting_json(), USER_SETTING_FILE_NAME)) {
    NoticeBoard::post(MessageConstants::MESSAGE_USER_SETTING_SAVE_FAILED, kWarn);
    return false;
  }
  NoticeBoard::post(MessageConstants::MESSAGE_USER_SETTING_SAVE_SUCCESS, kSuccess);
  return true;
}

// The two files are read and applied independently; a refused settings file does not keep the
// control groups from loading.
void load_user_setting() {
  apply_user_setting(read_kept_file(USER_SETTING_FILE_NAME, FileKind::USER_SETTING));
  apply_control_group(read_kept_file(CM_SOLDIER_CONFIG_FILE_NAME, FileKind::CONTROL_GROUP));
}

void load_user_setting_from_bytes(const engine::Bytes& bytes) {
  apply_user_setting(checked_record(bytes, USER_SETTING_FILE_NAME, FileKind::USER_SETTING));
}

void load_control_group_from_bytes(const engine::Bytes& bytes) {
  apply_control_group(checked_record(bytes, CM_SOLDIER_CONFIG_FILE_NAME, FileKind::CONTROL_GROUP));
}

// Posts no notice either way; the caller learns of a failure from the result alone.
bool save_cm_soldier_config(const engine::Dictionary& config) {
  return save_data_to_file(config, CM_SOLDIER_CONFIG_FILE_NAME);
}

void update_save_file_name(const engine::String& file_name) {
  GlobalCommonData::instance().current_save_file_name = file_name;
}

engine::String get_current_save_file_name() { return GlobalCommonData::instance().current_save_file_name; }

}  // namespace sandtable::SaveGameUtils
