// The world AI at crowd size: 100 robber teams roaming the land around the trade roads and
// 100 trade teams walking between the villages and the city, fleeing, chasing and fighting on the world
// map while the locations run their economy and send more trade teams.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/world/location.h"
#include "game/new_sandbox_game.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_ai_base.h"
#include "game/world/ws_team_ai_execute.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"

using namespace sandtable;

namespace {

constexpr int kRobbers = 100;
constexpr int kTraders = 100;
constexpr double kStep = 1.0 / 60.0;

// The first record is marked as leader and the rest are not: a count of 5 gives one leader and
// four followers. A count of 0 gives an empty array, and so a team without a leader.
engine::Array team_of(const char* kind, int count) {
  engine::Array team;
  for (int i = 0; i < count; ++i) {
    team.append(engine::Dictionary{{"hp", -1},
                                   {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                   {"soldier_uid", kind},
                                   {"is_leader", i == 0}});
  }
  return team;
}

// Holds the keys common to the teams of this benchmark. The trader loop adds its four journey and
// cargo keys to the result before create_army, while robbers and the two fight teams use it as it
// is.
engine::Dictionary army_record(const std::string& id, engine::Vector2 at, int64_t identity, engine::Array team) {
  return engine::Dictionary{{"team_id", id},         {"position_x", at.x},         {"position_y", at.y},
                            {"army_power", 1},       {"army_identity", identity}, {"team_data", team}};
}

// The signal handlers capture `this`, so the object must stay at one address for as long as the
// tree runs. The two counters only grow; a benchmark reads them before and after its loop and
// reports the difference.
struct AIWorld {
  engine::SceneTree tree;
  WorldScene* world = nullptr;
  engine::Random rng{2026};
  int64_t strikes = 0;
  int64_t flights = 0;

  AIWorld() {
    engine::set_debug_print_enabled(false);
    prepare_new_sandbox_game();
    // Emptied between preparing the game and instancing the scene, so that army records held at
    // this point do not join the teams made below.
    GlobalArmyData::instance().army_data.clear();
    GlobalCommonData::instance().is_big_world_operation = true;
    world = tree.get_root()->add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
    world->game_start();
    world->get_player()->set_global_position({9000, 7000});
    // Connected before the loops that create teams, so that an army announced during setup gets
    // its counters as well as one sent out later by a location.
    world->army_created.connect([this](WSTeamUnitArmy* army) { count_events(*army); });
    const char* const kVillages[] = {"Village0001", "Village0004"};
    for (int i = 0; i < kTraders; ++i) {
      const Location& home = *world->get_location_node(kVillages[i % 2]);
      // Sizes run from 5 to 20 and then repeat: i = 0 gives 5, i = 15 gives 20, i = 16 gives 5
      // again. Homes alternate with i, so each village gets 50 of the 100 traders.
      engine::Dictionary record = army_record("team_trader_" + std::to_string(i), road_point(),
                                              WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VILLAGER,
                                              team_of("regular_soldier_0004", 5 + i % 16));
      record["origin_place"] = home.get_name();
      record["target_place"] = "City0001";
      record["extra_resources"] = 300;
      record["available_resources"] = 60;
      world->create_army(record);
    }
    for (int i = 0; i < kRobbers; ++i) {
      // Sizes run from 3 to 22. Kind and size are tied, because both follow the parity of i: odd i
      // gives wild_soldier_0001 in even sizes (i = 1 gives 4), even i gives wild_soldier_0002 in
      // odd sizes (i = 2 gives 5).
      world->create_army(army_record("team_robber_" + std::to_string(i), robber_ground_point(),
                                     WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER,
                                     team_of(i % 2 ? "wild_soldier_0001" : "wild_soldier_0002", 3 + i % 20)));
    }
    world->button_control_biology_stop(false);
    // Two simulated seconds pass here, so that timing begins with teams already on the move rather
    // than at their first step.
    for (int i = 0; i < 120; ++i) tree.advance_frame(kStep);
  }

  void count_events(WSTeamUnitArmy& army) {
    army.world_fight_struck.connect([this](WSTeamUnit*, WSTeamUnit*, int64_t, WSTeamUnit::HurtReport) { ++strikes; });
    // An army without an AI instance still has its strikes counted, but no flights.
    if (WSTeamAIBase* ai = army.get_ai_execute()->get_ai_instance()) {
      ai->fled_from.connect([this](WSTeamUnit*, std::vector<WSTeamUnit*>) { ++flights; });
    }
  }

  // On the land between the villages and the city, where the trade roads run.
  engine::Vector2 road_point() { return point_in({2200, 1500}, {4600, 3000}); }
  // The robbers' ground: the roads and the land around them.
  engine::Vector2 robber_ground_point() { return point_in({1000, 1200}, {5500, 4800}); }

  // The random point is moved to the nearest one on the mesh, so the result may lie outside the
  // rectangle. It needs `world` to be set. Each call draws twice from the seeded rng, so a call
  // added ahead of others shifts the points of the teams that follow.
  engine::Vector2 point_in(engine::Vector2 corner, engine::Vector2 other_corner) {
    const engine::Vector2 wanted(rng.randf_range(corner.x, other_corner.x), rng.randf_range(corner.y, other_corner.y));
    return world->get_navigation_node()->get_closest_point(wanted);
  }
};

// Built on the first call, outside the timed loop, and then kept. The library may run a benchmark
// function several times, and later runs and the other benchmark continue with the world as the
// earlier ones left it.
AIWorld& shared_world() {
  static AIWorld world;
  return world;
}

void BM_WorldAIFrame_200Teams(benchmark::State& state) {
  AIWorld& world = shared_world();
  // Totals at the start of this run: if strikes stand at 40 here and at 55 after the loop, the run
  // reports 15. The figure is for the whole run, not for one iteration.
  const int64_t strikes = world.strikes, flights = world.flights;
  for (auto _ : state) world.tree.advance_frame(kStep);
  state.counters["teams"] = static_cast<double>(world.world->get_team_list_node()->get_child_count());
  state.counters["strikes"] = static_cast<double>(world.strikes - strikes);
  state.counters["flights"] = static_cast<double>(world.flights - flights);
  state.SetLabel("goal: mean physics step < 1.5 ms");
}

// A tick's cost is the blows and the summary rebuilt from the 30 records.
class BenchArmy : public WSTeamUnitArmy {
 public:
  using WSTeamUnit::_on_BattleTimer_timeout;
};

void BM_WorldFightTick_30Units(benchmark::State& state) {
  AIWorld& world = shared_world();
  auto add = [&world](const char* id, engine::Vector2 at, engine::Array team) {
    // Added straight to the team list instead of through create_army, because the caller needs a
    // BenchArmy, whose timer handler is public.
    auto* army = world.world->get_team_list_node()->add_child(std::make_unique<BenchArmy>());
    army->init_data(army_record(id, at, WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT, team),
                    world.world->get_navigation_node());
    return army;
  };
  engine::Array sturdy = team_of("wild_soldier_0001", 30);
  // Enough hp for the target to outlast the timed blows, so that the ticks keep facing 30 living
  // units. It must be set before the records are handed to init_data.
  for (const engine::Variant& unit : sturdy) unit.as_dictionary()["hp"] = 1000000000;
  BenchArmy* striker = add("team_striker", {8000, 6500}, team_of("wild_soldier_0004", 30));
  BenchArmy* target = add("team_target", {8005, 6500}, sturdy);
  world.tree.advance_frame(kStep);
  striker->set_special_walk_target(target, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY);
  // The handler is called directly and no frame is advanced, which keeps walking and the other
  // teams' AI out of the measured time.
  for (auto _ : state) striker->_on_BattleTimer_timeout();
  state.SetLabel("goal: one world-fight tick against 30 units < 1 ms");
}

}  // namespace

BENCHMARK(BM_WorldAIFrame_200Teams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldFightTick_30Units)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
