// Enemy searches at crowd size: 1,000 units a side on a 4000 x 2400 field, all charging, so
// that every search circle spans the map. Each unit searches every 30th step, so a step holds
// a thirtieth of both sides' searches; this measures that share, by the circle query and by
// the per-side list the charging units read.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/goal_report.h"
#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/unit_config.h"

using namespace sandtable;

namespace {

constexpr int kPerSide = 1000;
constexpr double kStep = 1.0 / 60.0;
constexpr int kSearchInterval = UnitConfig::SEARCH_ENEMY_OPTIMIZE_COUNTER;
constexpr double kListGoalMs = 0.5;

engine::Dictionary soldier(const char* uid, int64_t index) {
  return engine::Dictionary{{"hp", -1},
                            {"shortcut_num", 1},
                            {"team_num", 1},
                            {"unit_type", static_cast<int64_t>(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)},
                            {"soldier_uid", uid},
                            {"team_id", "bench"},
                            {"unit_index", index}};
}

struct Field {
  engine::SceneTree tree;
  std::vector<BSTeamUnit*> units;
  size_t next = 0;

  Field() {
    engine::Resources::use_parent_resources_if_missing();
    engine::register_builtin_properties();
    CataloguePreparation::run();
    register_battle_unit_scenes();
    engine::global_random().set_seed(19);
    GlobalCommonData::instance().map_size = {4000, 2400};
    engine::Node* layer = tree.get_root()->create_child<engine::Node2D>("UnitYSort");
    engine::Random places(5);
    for (int i = 0; i < kPerSide; ++i) {
      const char* uid = i % 4 == 3 ? "wild_soldier_0004" : "wild_soldier_0001";
      spawn<BSTeamUnitPlayer>(*layer, uid, {places.randf_range(200, 1600), places.randf_range(200, 2200)});
      spawn<BSTeamUnitEnemy>(*layer, uid, {places.randf_range(2400, 3800), places.randf_range(200, 2200)});
    }
  }

  template <typename T>
  void spawn(engine::Node& layer, const char* uid, engine::Vector2 at) {
    BSTeamUnit* unit = layer.add_child(engine::instance_scene_as<T>(T::SCENE_PATH));
    unit->init_data_overwrite(soldier(uid, static_cast<int64_t>(units.size())));
    unit->set_global_position(at);
    // The searches are called here, on a field that holds still.
    unit->set_physics_process(false);
    unit->charge();
    units.push_back(unit);
  }

  // The units whose turn it is in this step: a thirtieth of both sides.
  template <typename F>
  void searches_of_a_step(F&& search) {
    for (size_t i = 0; i < units.size() / kSearchInterval; ++i) {
      search(*units[next]);
      next = (next + 1) % units.size();
    }
  }
};

Field& shared_field() {
  static Field field;
  return field;
}

// The reference: the circle query and the nearest by distance over its candidates.
void BM_SearchesPerStep_CircleQuery(benchmark::State& state) {
  Field& field = shared_field();
  for (auto _ : state) {
    state.PauseTiming();
    field.tree.advance_frame(kStep);
    state.ResumeTiming();
    field.searches_of_a_step([](BSTeamUnit& unit) {
      const std::vector<BSTeamUnit*> candidates = unit._circle_search_enemy(unit.values->want_attack_range);
      const BSTeamUnit* nearest = nullptr;
      double best = 1e300;
      for (const BSTeamUnit* candidate : candidates) {
        const double square = unit._get_distance_square(*candidate);
        if (square < best) {
          best = square;
          nearest = candidate;
        }
      }
      benchmark::DoNotOptimize(nearest);
    });
  }
  state.SetLabel("baseline: 66 searches of 1,000 v 1,000 charging");
}

// The game's search: the per-side list, gathered once in the step, and the nearest choice.
void BM_SearchesPerStep_SideList(benchmark::State& state) {
  Field& field = shared_field();
  for (auto _ : state) {
    state.PauseTiming();
    field.tree.advance_frame(kStep);
    state.ResumeTiming();
    field.searches_of_a_step([](BSTeamUnit& unit) { unit._search_enemy(true); });
  }
  state.counters["goal_ms"] = kListGoalMs;
}

}  // namespace

int main(int argc, char** argv) {
  register_timed("BM_SearchesPerStep_CircleQuery", BM_SearchesPerStep_CircleQuery)->Iterations(300);
  register_timed("BM_SearchesPerStep_SideList", BM_SearchesPerStep_SideList)->Iterations(300);
  return run_against_goals(argc, argv);
}
