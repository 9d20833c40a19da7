/*
 * Turns the files of the save folder into the rows the save menu shows. read_records filters the
 * folder by file name, loads each match and hands the content to row_record, which either builds a
 * flat dictionary for one row or prints a refusal and returns null. Nulls are dropped and the
 * remaining rows are sorted by save time. Nothing is kept between calls, so a list goes out of
 * date as soon as a save is written or deleted.
 */
#include "game/start/save_archive_list.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/user_files.h"
#include "game/state/global_data_utils.h"
#include "game/state/save_game_constants.h"
#include "game/state/save_game_utils.h"
#include "game/state/sort_utils.h"
#include "game/unit/unit_utils.h"

namespace sandtable::SaveArchiveList {

namespace {

// The name must be longer than the suffix, so a file called just ".sav" does not count as a save.
bool is_save_file_name(const std::string& name) {
  const std::string suffix = "." + std::string(SaveGameConstants::SAVE_FILE_SUFFIX);
  return name.size() > suffix.size() && name.ends_with(suffix);
}

// The parts a row shows; a save without them cannot be listed.
bool has_row_parts(const engine::Dictionary& save) {
  // The type of save_info is tested before as_dictionary reads it; the order of the && chain
  // matters.
  const engine::Variant info = save.get("save_info");
  return save.get("player_json").is_dictionary() && save.get("team_data").is_array() && info.is_dictionary() &&
         info.as_dictionary().get("save_time").is_string();
}

}  // namespace

engine::Variant row_record(const std::string& file_name, const engine::Variant& content) {
  // Short-circuiting keeps as_dictionary away from content that is no dictionary, such as the
  // result of a failed load.
  if (!content.is_dictionary() || !has_row_parts(content.as_dictionary()) ||
      !GlobalDataUtils::is_loadable_record(content.as_dictionary())) {
    engine::print_error("存档不完整, 不列出: ", file_name);
    return engine::Variant();
  }
  const engine::Dictionary save = content.as_dictionary();
  const engine::Dictionary player = save.get("player_json").as_dictionary();
  const engine::Array team = save.get("team_data").as_array();
  // A player without hero_name or other_level still gets a row, with an empty name and level 1.
  return engine::Dictionary{
      {"file_path", std::string(SaveGameConstants::SAVE_DIR) + "/" + file_name},
      {"file_name", file_name},
      {"player", player},
      {"player_name", player.get("hero_name", "")},
      {"save_time", save.get("save_info").as_dictionary().get("save_time")},
      {"player_level", player.get("other_level", 1)},
      {"hero_count", UnitUtils::get_hero_count(team)},
      {"unit_count", static_cast<int64_t>(team.size())},
  };
}

engine::Array read_records() {
  std::vector<engine::Variant> rows;
  // Listed by name, so the stable sort keeps equal save times in name order.
  for (const std::string& name : engine::UserFolder(std::string(SaveGameConstants::SAVE_DIR)).list()) {
    if (!is_save_file_name(name)) continue;
    engine::Variant row = row_record(name, SaveGameUtils::load_data_from_file(name));
    if (!row.is_nil()) rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(), SortUtils::save_time_sort_desc);
  engine::Array records;
  for (engine::Variant& row : rows) records.append(std::move(row));
  return records;
}

}  // namespace sandtable::SaveArchiveList
