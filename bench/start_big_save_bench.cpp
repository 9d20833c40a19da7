// Loading a sandbox save far bigger than the game makes, up to the first frame of its world:
// one team of 100,000 soldiers, and a world of 3,000 armies. The load must stay linear in the
// file, so both open in well under the 2 s goal.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_data_folder.h"
#include "bench/goal_report.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/start/first_menu.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/save_game_utils.h"
#include "game/new_sandbox_game.h"

using namespace sandtable;

namespace {

constexpr int kSoldiers = 100000;
constexpr int kArmies = 3000;
constexpr double kGoalMs = 2000.0;
constexpr const char* kBigTeam = "savegame_big_team.sav";
constexpr const char* kManyArmies = "savegame_many_armies.sav";

BenchDataFolder& data_folder() {
  static BenchDataFolder folder("start_big_save_bench");
  return folder;
}

// A soldier of the first army that has one: the new game's own team is its hero alone.
engine::Dictionary first_soldier(const engine::Dictionary& armies) {
  for (const engine::DictionaryEntry& army : armies) {
    for (const engine::Variant& unit : army.value.as_dictionary().get("team_data").as_array()) {
      if (!GlobalDataUtils::is_hero(unit.as_dictionary())) return unit.as_dictionary();
    }
  }
  return {};
}

// The two saves, written by the game's own writer from a new game grown past all measure.
void write_saves() {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  GlobalArmyData& armies = GlobalArmyData::instance();
  const engine::Array team = player.team_data.duplicate(true);
  const engine::Dictionary army_data = armies.army_data.duplicate(true);

  const engine::Dictionary soldier = first_soldier(army_data);
  engine::Array big_team = team.duplicate(true);
  while (big_team.size() < kSoldiers) big_team.append(soldier.duplicate(true));
  player.team_data = big_team;
  SaveGameUtils::save_game(kBigTeam);
  player.team_data = team;

  engine::Dictionary many = army_data.duplicate(true);
  const engine::Dictionary model = army_data.begin()->value.as_dictionary();
  for (int i = 0; many.size() < kArmies; ++i) {
    const std::string team_id = "team_bench_" + std::to_string(i);
    engine::Dictionary army = model.duplicate(true);
    army["team_id"] = team_id;
    many[team_id] = army;
  }
  armies.army_data = many;
  SaveGameUtils::save_game(kManyArmies);
  armies.army_data = army_data;
}

void prepare() {
  static const bool prepared = [] {
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    data_folder();
    prepare_new_sandbox_game();
    StartUpPreparation::register_scenes();
    write_saves();
    return true;
  }();
  (void)prepared;
}

void load_to_first_frame(benchmark::State& state, const char* file_name) {
  prepare();
  for (auto _ : state) {
    auto tree = std::make_unique<engine::SceneTree>();
    if (!SaveGameUtils::load_game(file_name) || !enter_main_world()) {
      state.SkipWithError("the save does not open");
      return;
    }
    tree->advance_frame(1.0 / 60.0);
    // Leaving the world is not part of the load.
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = kGoalMs;
}

void BM_LoadOneTeamOf100000Soldiers(benchmark::State& state) { load_to_first_frame(state, kBigTeam); }
void BM_LoadAWorldOf3000Armies(benchmark::State& state) { load_to_first_frame(state, kManyArmies); }

}  // namespace

BENCHMARK(BM_LoadOneTeamOf100000Soldiers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LoadAWorldOf3000Armies)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char** argv) { return run_against_goals(argc, argv); }
