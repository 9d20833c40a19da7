// The world map at crowd size: 200 teams of 15 unit records (3000 in all) walking on the
// world mesh between random points, the player's team scouting, every team healing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_army_data.h"
#include "game/new_sandbox_game.h"
#include "game/state/unit_constant.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"

using namespace sandtable;

namespace {

constexpr int kTeams = 200;
constexpr int kUnitsPerTeam = 15;
constexpr double kStep = 1.0 / 60.0;

// Cure ticks driven by the benchmark rather than by the timer.
class BenchArmy : public WSTeamUnitArmy {
 public:
  using WSTeamUnit::_on_CureTimer_timeout;
};

engine::Array wounded_team(engine::Random& rng) {
  static const char* const kKinds[] = {"wild_soldier_0001", "wild_soldier_0002", "wild_soldier_0003",
                                       "wild_soldier_0004"};
  engine::Array team;
  for (int i = 0; i < kUnitsPerTeam; ++i) {
    engine::Dictionary unit{{"hp", 100}, {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                            {"soldier_uid", kKinds[rng.randi_range(0, 3)]}, {"is_leader", i == 0}};
    if (i % 3 == 2) {
      unit["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
      unit["injury_value"] = 100000;
    }
    team.append(unit);
  }
  return team;
}

struct World {
  engine::SceneTree tree;
  WorldScene* world = nullptr;
  std::vector<BenchArmy*> teams;
  engine::Random rng{2025};

  World() {
    prepare_new_sandbox_game();
    GlobalArmyData::instance().army_data.clear();
    world = tree.get_root()->add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
    world->game_start();
    // Vagrant teams have no AI: they walk where the benchmark sends them and never fight, so
    // every team lives through the run. world_ai_bench measures the AIs.
    for (int i = 0; i < kTeams; ++i) {
      auto* team = world->get_team_list_node()->add_child(std::make_unique<BenchArmy>());
      const engine::Vector2 at = walkable_point();
      team->init_data(engine::Dictionary{{"team_id", "team_bench_" + std::to_string(i)},
                                         {"position_x", at.x},
                                         {"position_y", at.y},
                                         {"army_power", 1},
                                         {"army_identity", WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT},
                                         {"team_data", wounded_team(rng)}},
                      world->get_navigation_node());
      team->set_walk_target(walkable_point());
      teams.push_back(team);
    }
    world->get_player()->set_walk_target({4000, 3500});
    world->button_control_biology_stop(false);
    for (int i = 0; i < 60; ++i) frame();
  }

  // Around the player's start, where the teams crowd each other and the player's view.
  engine::Vector2 walkable_point() {
    const engine::Vector2 wanted(rng.randf_range(1000, 5500), rng.randf_range(1200, 4800));
    return world->get_navigation_node()->get_closest_point(wanted);
  }

  void frame() {
    tree.advance_frame(kStep);
    for (BenchArmy* team : teams) {
      if (team->action_status == WSTeamUnitConstant::ACTION_STATUS_ENUM::REST) team->set_walk_target(walkable_point());
    }
  }
};

World& shared_world() {
  static World world;
  return world;
}

void BM_WorldFrame_200Teams(benchmark::State& state) {
  World& world = shared_world();
  for (auto _ : state) world.frame();
  state.SetLabel("goal: mean physics step < 1 ms");
}

// Every unit back at 100 hp first, so that each tick heals all of them.
void BM_WorldCureTick_200Teams(benchmark::State& state) {
  World& world = shared_world();
  for (auto _ : state) {
    state.PauseTiming();
    for (BenchArmy* team : world.teams) {
      for (const engine::Variant& unit : team->team_data) unit.as_dictionary()["hp"] = 100;
    }
    state.ResumeTiming();
    for (BenchArmy* team : world.teams) team->_on_CureTimer_timeout();
  }
  state.SetLabel("goal: one cure tick of all teams < 5 ms");
}

// Each of 1000 queries timed alone between random walkable points of the whole map.
void BM_WorldPathQuery_Median(benchmark::State& state) {
  World& world = shared_world();
  engine::Navigation2D& nav = *world.world->get_navigation_node();
  engine::Random rng(99);
  std::vector<std::pair<engine::Vector2, engine::Vector2>> queries;
  for (int i = 0; i < 1000; ++i) {
    queries.push_back({nav.get_closest_point({rng.randf_range(0, 10800), rng.randf_range(0, 8000)}),
                       nav.get_closest_point({rng.randf_range(0, 10800), rng.randf_range(0, 8000)})});
  }
  std::vector<double> us;
  for (auto _ : state) {
    for (const auto& [from, to] : queries) {
      const auto t0 = std::chrono::steady_clock::now();
      auto path = nav.get_simple_path(from, to);
      const auto t1 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(path);
      us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  }
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p90_us"] = us[us.size() * 9 / 10];
  state.counters["polygons"] = nav.get_polygon_count();
  state.SetLabel("goal: median < 200 us");
}

}  // namespace

BENCHMARK(BM_WorldFrame_200Teams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldCureTick_200Teams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldPathQuery_Median)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
