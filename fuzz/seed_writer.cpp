// Writes one real file of each kind the save layer reads, with the game's own writers, into
// <folder>/<kind>/: the seed corpus of the fuzz targets.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/user_files.h"
#include "fuzz/support/game_fixture.h"
#include "game/state/common_constants.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/global_user_setting.h"
#include "game/state/save_game_utils.h"
#include "game/state/unit_constant.h"
#include "game/unit/init_hero_constants.h"

namespace fs = std::filesystem;
using namespace sandtable;

namespace {

// Fills the game state and saves the four files in turn, stopping at the first failure. The
// sandbox save comes first because the later files use a hero from the new game's hero dictionary.
bool write_every_kind(fuzz_support::CampaignMembers& campaign) {
  fuzz_support::prepare_game();
  fuzz_support::reset_game_state();
  // A deep copy, so that changes to the player's data do not reach the shared starting table.
  GlobalPlayerData::instance().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  GlobalDataUtils::init_data_new_game();
  if (!SaveGameUtils::save_game("sandbox_save")) return false;

  const engine::Dictionary& heroes = GlobalArmyData::instance().hero_data_dic;
  // Without a hero, taking the first key below would have nothing to read.
  if (heroes.is_empty()) return false;
  const engine::Variant hero_uid = heroes.keys()[0];

  GlobalUserSetting& setting = GlobalUserSetting::instance();
  setting.bs_arrow_hide = true;
  if (!SaveGameUtils::save_user_setting()) return false;
  // One soldier and one hero, so the file holds both kinds of entry.
  setting.update_cm_soldier_config_shortcut("soldier_0001", 2, UnitConstant::UNIT_TYPE_ENUM::SOLDIER);
  setting.update_cm_soldier_config_shortcut(hero_uid.as_string(), 1, UnitConstant::UNIT_TYPE_ENUM::HERO);
  if (!SaveGameUtils::save_cm_soldier_config(setting.cm_soldier_config)) return false;

  campaign.level_max = 7;
  campaign.cm_hero_list = engine::Array{heroes.get(hero_uid)};
  campaign.cm_level_data = engine::Dictionary{
      {1, engine::Dictionary{{"win_count", 2},
                             {"best_battle_record", engine::Dictionary{{"m_die_count", 4}, {"e_die_count", 51}}}}}};
  // The file state points into `campaign`, so it is taken back below whether or not the save
  // succeeded. Otherwise the save layer would keep pointers to an object that main destroys.
  SaveGameUtils::set_campaign_file_state(campaign.file_state());
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  const bool campaign_written = SaveGameUtils::save_cm_data();
  SaveGameUtils::set_campaign_file_state({});
  return campaign_written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fuzz_seed_writer <corpus folder>\n", stderr);
    return 2;
  }
  const fs::path corpus = argv[1];
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path data = fs::temp_directory_path() / ("sandtable_seed_writer_" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left. The variable is set before any
  // writer runs, so that the files land here and not in the player's own folder.
  fs::remove_all(data);
  ::setenv("SANDTABLE_DATA_DIR", data.c_str(), 1);

  fuzz_support::CampaignMembers campaign;
  const bool written = write_every_kind(campaign);
  const fs::path save = engine::UserFolder("save").path();
  const struct {
    const char* kind;
    std::string_view file;
  } kinds[] = {
      {"sandbox_save", "sandbox_save"},
      {"user_setting", SaveGameUtils::USER_SETTING_FILE_NAME},
      {"control_groups", SaveGameUtils::CM_SOLDIER_CONFIG_FILE_NAME},
      {"campaign", SaveGameUtils::CM_DATA_FILE_NAME},
  };
  std::error_code error;
  for (const auto& kind : kinds) {
    // After a failed writer nothing is copied, so the corpus never receives a partial set from
    // that run.
    if (!written) break;
    fs::create_directories(corpus / kind.kind, error);
    fs::copy_file(save / kind.file, corpus / kind.kind / kind.file, fs::copy_options::overwrite_existing, error);
    // Stops at once, because the next call would reset `error` and hide the failure.
    if (error) break;
  }
  // Removed before the result is checked, so a failed run cleans up as well.
  fs::remove_all(data);
  if (!written || error) {
    std::fprintf(stderr, "fuzz_seed_writer: the files could not be written: %s\n",
                 error ? error.message().c_str() : "a writer failed");
    return 1;
  }
  return 0;
}
