// The campaign's set-up work: the enemy heroes of many levels, the enemy's random purchase
// at a late budget, and the campaign file at a long campaign's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_tree.h"
#include "game/campaign/cm_soldier_purchase.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "bench_data_folder.h"

using namespace sandtable;

namespace {

constexpr int64_t kLevels = 200;

struct Campaign {
  BenchDataFolder data_folder{"campaign_bench"};
  engine::SceneTree tree;

  Campaign() {
    engine::set_debug_print_enabled(false);
    engine::Resources::use_parent_resources_if_missing();
    CataloguePreparation::run();
    GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
    GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    GlobalCMData::install(&tree);
  }
};

Campaign& shared_campaign() {
  static Campaign campaign;
  return campaign;
}

int64_t enemy_money(int64_t level) { return CMUtils::get_cm_money(level).get("enemy_money").as_int(); }

// Each round forgets the level heroes the round before made.
void BM_EnemyHeroesOfLevels1To200Fresh(benchmark::State& state) {
  shared_campaign();
  engine::Dictionary& heroes = GlobalArmyData::instance().hero_data_dic;
  for (auto _ : state) {
    state.PauseTiming();
    for (int64_t level = 1; level <= kLevels; ++level) {
      heroes.erase(std::string(HeroGenerateUtils::HERO_MAP()[HeroGenerateUtils::get_tier(level)]) + "_" +
                   std::to_string(level));
    }
    state.ResumeTiming();
    for (int64_t level = 1; level <= kLevels; ++level) {
      benchmark::DoNotOptimize(HeroGenerateUtils::get_cm_hero_uid_list(level));
    }
  }
  state.SetLabel("goal: <= 20 ms");
}

void BM_RandomSoldierAtLevel35(benchmark::State& state) {
  shared_campaign();
  engine::global_random().set_seed(35);
  const int64_t money = enemy_money(35);
  for (auto _ : state) benchmark::DoNotOptimize(CMSoldierPurchase::random_soldier(money));
  state.SetLabel("goal: <= 1 ms");
}

// The given number of played levels, each with its cached enemy group and a win record. The
// write is durable (file flushed, renamed, folder flushed), so the wall time holds the disk's
// fixed cost, which the run without levels shows; the CPU time is the game's own work.
void BM_CampaignFileWrite(benchmark::State& state) {
  Campaign& campaign = shared_campaign();
  GlobalCMData& cm_data = GlobalCMData::instance();
  engine::global_random().set_seed(200);
  cm_data.cm_level_data.clear();
  for (int64_t level = 1; level <= state.range(0); ++level) {
    cm_data.save_enemy_team_temp_json(level, CMSoldierPurchase::random_soldier(enemy_money(level)).get_json());
    cm_data.set_current_level(level);
    cm_data.update_win_record(level % 7, 40 + level);
  }
  for (auto _ : state) {
    if (!cm_data.save()) state.SkipWithError("the campaign file was not written");
    // Each write posts a notice; in the game it goes after a few seconds, here at once, so
    // that later writes do not pay for a pile of them.
    state.PauseTiming();
    for (MessageItem* notice : MessageListInterface::instance().get_items()) notice->queue_free();
    campaign.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["file_kb"] =
      static_cast<double>(std::filesystem::file_size(campaign.data_folder.dir() / "save" / "cm_data")) / 1024.0;
  state.SetLabel(state.range(0) == kLevels ? "goal: <= 10 ms" : "the disk's fixed cost");
}

}  // namespace

BENCHMARK(BM_EnemyHeroesOfLevels1To200Fresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSoldierAtLevel35)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignFileWrite)->Arg(0)->Arg(kLevels)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
