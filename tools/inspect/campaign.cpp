#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/user_files.h"
#include "engine/core/variant.h"
#include "game/campaign/cm_soldier_purchase.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/state/save_game_constants.h"
#include "game/state/save_game_utils.h"
#include "game/state/save_record_checks.h"
#include "game/unit/hero_utils.h"
#include "tools/inspect/subcommands.h"
#include "tools/inspect/unit_report.h"
#include "tools/json/variant_json.h"

namespace inspect {

namespace {

constexpr const char* kUsage = "usage: inspect campaign <level> [--seed S]\n";

bool parse_integer(std::string_view text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

struct CampaignArguments {
  int64_t level = 0;
  int64_t seed = 1;
};

bool parse_arguments(const std::vector<std::string>& arguments, CampaignArguments& parsed) {
  if (arguments.size() != 1 && !(arguments.size() == 3 && arguments[1] == "--seed")) return false;
  if (arguments.size() == 3 && !parse_integer(arguments[2], parsed.seed)) return false;
  // No campaign file may hold a level past the last one the game takes.
  return parse_integer(arguments[0], parsed.level) &&
         sandtable::SaveRecordChecks::is_within(sandtable::SaveRecordChecks::Quantity::CAMPAIGN_LEVEL,
                                                engine::Variant(parsed.level));
}

// Why the game would refuse the campaign file of the data folder, empty when it takes it or
// there is none. The game moves a refused file aside; a look at it must leave it in place.
std::string campaign_file_refusal() {
  const engine::UserFolder folder{std::string(sandtable::SaveGameConstants::SAVE_DIR)};
  const std::string_view name = sandtable::SaveGameUtils::CM_DATA_FILE_NAME;
  if (!folder.exists(name)) return {};
  const engine::FileBytesResult read = folder.read_bytes(name);
  if (!read.ok()) return read.error;
  return sandtable::SaveGameUtils::refusal_of_bytes(read.bytes, name, sandtable::SaveGameUtils::FileKind::CAMPAIGN);
}

}  // namespace

// The level as the set-up screen sees it, with the campaign file of the data folder read in.
int run_campaign(const std::vector<std::string>& arguments) {
  CampaignArguments parsed;
  if (!parse_arguments(arguments, parsed)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (const std::string refusal = campaign_file_refusal(); !refusal.empty()) {
    std::fprintf(stderr, "inspect: the campaign file is refused as the game refuses it: %s\n", refusal.c_str());
    return 1;
  }
  prepare_unit_registries();
  sandtable::GlobalCMData& campaign = sandtable::GlobalCMData::instance();
  sandtable::SaveGameUtils::load_cm_data();

  const engine::Dictionary money = sandtable::CMUtils::get_cm_money(parsed.level);
  const engine::Array hero_uids = sandtable::HeroGenerateUtils::get_cm_hero_uid_list(parsed.level);
  const engine::Variant cached_group = campaign.get_enemy_team_temp_json(parsed.level);
  // A level without a cached group shows one drawn as the set-up screen would; it is not saved.
  engine::Variant enemy_group = cached_group;
  if (cached_group.is_nil()) {
    engine::global_random().set_seed(static_cast<uint64_t>(parsed.seed));
    enemy_group = sandtable::CMSoldierPurchase::random_soldier(money.get("enemy_money").as_int()).get_json();
  }

  const engine::Dictionary report{
      {"level", parsed.level},
      {"level_max", campaign.level_max},
      {"my_money", money.get("my_money")},
      {"enemy_money", money.get("enemy_money")},
      {"hero_count_max", sandtable::CMUtils::get_hero_count_max()},
      {"refresh_enemy_need_money", sandtable::CMUtils::get_refresh_enemy_need_money(parsed.level)},
      {"enemy_hero", *sandtable::HeroUtils::get_hero_json(hero_uids[0].as_string())},
      {"level_record", campaign.get_level_info_json(parsed.level)},
      {"enemy_group_is_drawn", cached_group.is_nil()},
      {"enemy_group", enemy_group},
  };
  std::printf("%s\n", variant_json::dump(report).c_str());
  return 0;
}

}  // namespace inspect
