// The campaign main screen's first showing in a long campaign: 200 open levels, each card
// with its enemy hero made and its weapon icons, the panel and the scroll to the last card.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/campaign/interface/cm_main_scenes.h"
#include "game/menu/menu_scenes.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/ui/ui_scenes.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "bench_data_folder.h"
#include "goal_report.h"

using namespace sandtable;

namespace {

constexpr int64_t kLevels = 200;

struct Campaign {
  BenchDataFolder data_folder{"main_screen_bench"};
  engine::SceneTree tree;

  Campaign() {
    engine::set_debug_print_enabled(false);
    engine::Resources::use_parent_resources_if_missing();
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    register_menu_scenes();
    register_ui_scenes();
    register_cm_main_scenes();
    CataloguePreparation::run();
    GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
    GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    GlobalCMData::install(&tree).level_max = kLevels;
  }
};

// Each round starts from a new screen and forgets the level heroes the round before made.
void BM_FirstShowAt200Levels(benchmark::State& state) {
  static Campaign campaign;
  engine::Dictionary& heroes = GlobalArmyData::instance().hero_data_dic;
  auto* layer = campaign.tree.get_root()->create_child<engine::CanvasLayer>();
  for (auto _ : state) {
    state.PauseTiming();
    for (int64_t level = 1; level <= kLevels; ++level) {
      heroes.erase(std::string(HeroGenerateUtils::HERO_MAP()[HeroGenerateUtils::get_tier(level)]) + "_" +
                   std::to_string(level));
    }
    auto* screen = layer->create_child<CMMainInterface>();
    campaign.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
    screen->show_menu();
    // The frame end scrolls to the last card.
    campaign.tree.advance_frame(1.0 / 60.0);
    state.PauseTiming();
    if (screen->get_cards().size() != static_cast<size_t>(kLevels)) state.SkipWithError("not every level has its card");
    screen->queue_free();
    campaign.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 50.0;
}

}  // namespace

int main(int argc, char** argv) {
  register_timed("FirstShowAt200Levels", BM_FirstShowAt200Levels);
  return run_against_goals(argc, argv);
}
