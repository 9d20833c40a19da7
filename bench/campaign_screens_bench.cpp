// The campaign's level set-up screen: filling it for a level (soldier boxes, both armies,
// budgets), and the player's army rebuilt after one plus press on the soldier panel. The
// player leads two heroes and has bought three kinds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/campaign/interface/cm_config_soldier_interface.h"
#include "game/campaign/interface/cm_setup_scenes.h"
#include "game/menu/menu_scenes.h"
#include "game/state/common_constants.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "game/ui/ui_scenes.h"
#include "game/new_sandbox_game.h"
#include "bench_data_folder.h"
#include "goal_report.h"

using namespace sandtable;

namespace {

constexpr int64_t kLevel = 35;
constexpr const char* kBoughtKinds[] = {"test_soldier_0001", "test_soldier_0003", "test_soldier_000506"};

// The folder is declared before the tree, so the data path is set before anything else here is
// built, and the folder is removed only after the tree is gone. The tree owns the screen; the
// pointer only borrows it.
struct SetupScreen {
  BenchDataFolder data_folder{"campaign_screens_bench"};
  engine::SceneTree tree;
  CampaignModeInitInterface* screen = nullptr;

  SetupScreen() {
    engine::set_debug_print_enabled(false);
    engine::Resources::use_parent_resources_if_missing();
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    register_menu_scenes();
    register_ui_scenes();
    register_cm_setup_scenes();
    prepare_new_sandbox_game();
    GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    GlobalCMData::install(&tree);
    // Needed before the first step(), which walks this list's notices.
    MessageListInterface::install(&tree);
    // Keeps the first two records that have a hero_uid and drops the rest, so the soldiers in the
    // army come from the plus() calls below. The list is replaced before the screen is created.
    engine::Array heroes;
    for (const engine::Variant& record : GlobalPlayerData::instance().team_data) {
      if (record.as_dictionary().has("hero_uid") && heroes.size() < 2) heroes.append(record);
    }
    GlobalPlayerData::instance().team_data = heroes;
    auto* layer = tree.get_root()->create_child<engine::CanvasLayer>();
    screen = layer->create_child<CampaignModeInitInterface>();
    step();
    screen->show_menu();
    // The timed refresh() is passed no level, so the one set here is what it fills.
    screen->update_level(kLevel);
    for (const char* kind : kBoughtKinds) {
      screen->get_config_soldier_interface()->select_soldier_box_by_soldier_uid(kind);
      plus(10);
    }
    step();
  }

  // Calls the panel's handler directly, so no input handling is timed. No kind is passed: a box
  // has to be selected first.
  void plus(int64_t count) { screen->get_config_soldier_interface()->_on_SoldierCountControlInterface_plus_point_sign("", count); }
  void minus(int64_t count) {
    screen->get_config_soldier_interface()->_on_SoldierCountControlInterface_reduce_point_sign("", count);
  }
  // Rows and boxes of the last build leave at the end of the frame, and so do the notices.
  void step() {
    for (MessageItem* notice : MessageListInterface::instance().get_items()) notice->queue_free();
    tree.advance_frame(1.0 / 60.0);
  }
};

// Built on the first call, which each benchmark makes before its timed loop, then shared, so
// changes one benchmark makes to the army stay for the next.
SetupScreen& shared_screen() {
  static SetupScreen screen;
  return screen;
}

void BM_SetupRefreshForALevel(benchmark::State& state) {
  SetupScreen& setup = shared_screen();
  for (auto _ : state) {
    // Only the refresh is timed. The step runs with the clock paused, so that removing the old
    // rows is not counted and they do not pile up over the rounds.
    setup.screen->refresh(false);
    state.PauseTiming();
    setup.step();
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 10.0;
}

void BM_RebuildAfterOnePlusPress(benchmark::State& state) {
  SetupScreen& setup = shared_screen();
  // The last kind selected stays selected, so the presses in the timed loop all act on
  // test_soldier_000506.
  for (const char* kind : kBoughtKinds) {
    setup.screen->get_config_soldier_interface()->select_soldier_box_by_soldier_uid(kind);
    setup.plus(10);
  }
  setup.step();
  for (auto _ : state) {
    setup.plus(1);
    state.PauseTiming();
    // Takes the press back off the clock, so each round adds one soldier to an army of the same
    // size instead of a growing one.
    setup.minus(1);
    setup.step();
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 2.0;
}

}  // namespace

// Both benchmarks have to be registered before the run starts; its result becomes the exit status.
int main(int argc, char** argv) {
  register_timed("SetupRefreshForALevel", BM_SetupRefreshForALevel);
  register_timed("RebuildAfterOnePlusPress", BM_RebuildAfterOnePlusPress);
  return run_against_goals(argc, argv);
}
