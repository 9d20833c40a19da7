// The start screens' costs: listing a save folder of 100 sandbox saves in the save menu, a
// thousand movers of the formation scene walking as one block, and leaving a world for the
// start screen with its backdrop world.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "game/start/dev/movement_dev_scenes.h"
#include "game/start/first_menu.h"
#include "game/start/save_game_menu.h"
#include "game/start_up_preparation.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/save_game_utils.h"
#include "game/world/main_world.h"
#include "game/new_sandbox_game.h"
#include "bench_data_folder.h"
#include "goal_report.h"

using namespace sandtable;

namespace {

constexpr int kSaves = 100;
constexpr double kStep = 1.0 / 60.0;

BenchDataFolder& data_folder() {
  static BenchDataFolder folder("start_bench");
  return folder;
}

void prepare() {
  static const bool prepared = [] {
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    data_folder();
    prepare_new_sandbox_game();
    StartUpPreparation::register_scenes();
    return true;
  }();
  (void)prepared;
}

void BM_SaveMenuLists100Saves(benchmark::State& state) {
  prepare();
  for (int i = 0; i < kSaves; ++i) SaveGameUtils::save_game("savegame_bench_" + std::to_string(i) + ".sav");
  engine::SceneTree tree;
  auto* menu = tree.get_root()->create_child<SaveGameMenu>();
  for (auto _ : state) {
    menu->list_archive();
    // The old rows leave at the end of the frame.
    tree.advance_frame(kStep);
  }
  state.counters["rows"] = static_cast<double>(menu->get_button_list().get_child_count() - 1);
  state.counters["goal_ms"] = 200;
}

void BM_ThousandMoversStep(benchmark::State& state) {
  prepare();
  engine::SceneTree tree;
  auto* scene = tree.get_root()->create_child<TestMultPlayerMove>();
  tree.advance_frame(kStep);
  bool there = false;
  int steps = 0;
  for (auto _ : state) {
    // Back and forth, so every mover is always on its way.
    if (steps++ % 240 == 0) {
      scene->move_block_to(there ? engine::Vector2{50, 300} : engine::Vector2{500, 100});
      there = !there;
    }
    tree.advance_frame(kStep);
  }
  state.counters["goal_ms"] = 4;
}

void BM_WorldBackToStartScreen(benchmark::State& state) {
  prepare();
  engine::SceneTree tree;
  StartUpPreparation::run(tree);
  // A campaign file for the start screen to read back.
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  SaveGameUtils::save_cm_data();
  for (auto _ : state) {
    state.PauseTiming();
    prepare_new_sandbox_game();
    GlobalCommonData::instance().is_big_world_operation = true;
    tree.change_scene(MainWorld::SCENE_PATH);
    tree.advance_frame(kStep);
    state.ResumeTiming();
    // The escape menu's way back; the start screen builds its backdrop world and reads the
    // campaign file when it is ready.
    GlobalCommonData::instance().is_big_world_operation = false;
    GlobalDataUtils::clear_data();
    tree.change_scene(FirstMenu02::SCENE_PATH);
    tree.advance_frame(kStep);
  }
  state.counters["goal_ms"] = 300;
}

}  // namespace

int main(int argc, char** argv) {
  register_timed("start/save_menu_lists_100_saves", BM_SaveMenuLists100Saves);
  register_timed("start/thousand_movers_fixed_step", BM_ThousandMoversStep);
  register_timed("start/world_back_to_start_screen", BM_WorldBackToStartScreen);
  return run_against_goals(argc, argv);
}
