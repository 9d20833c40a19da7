// Battlefield projectiles at crowd size: 1,000 archers loosing at once at 1,000 enemies, so
// that 1,000 flyers cross 2,000 hurt areas and a wood of 100 trees, which keep the arrows
// they catch. The units stand still (their own loop is another benchmark's), so a step
// measures the flights, the arming, the hits, the stuck copies and the area overlaps.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/object/map_objects.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/state/start_up_preparation.h"
#include "game/unit/unit_constant.h"

using namespace sandtable;

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 40;
constexpr int kTrees = 100;
constexpr double kStep = 1.0 / 60.0;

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
  std::vector<BSTeamUnit*> archers;
  int64_t units = 0;

  Field() {
    engine::Resources::use_parent_resources_if_missing();
    engine::register_builtin_properties();
    StartUpPreparation::prepare_catalogues();
    register_battle_unit_scenes();
    engine::global_random().set_seed(22);
    engine::Node* layer = tree.get_root()->create_child<engine::Node2D>("UnitYSort");
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const double y = 200.0 + row * 80.0 + (column % 2) * 20.0;
        BSTeamUnit* archer = spawn<BSTeamUnitPlayer>(*layer, "soldier_0002", {200.0 + column * 10.0, y});
        BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(*layer, "wild_soldier_0001", {1000.0 + column * 10.0, y});
        // Nobody dies and nobody walks: every volley meets the same crowd.
        enemy->hp = int64_t{1} << 40;
        archer->set_attack_target(enemy);
        archers.push_back(archer);
      }
    }
    engine::Random layout(7);
    for (int i = 0; i < kTrees; ++i) {
      auto* tree_node = layer->add_child(std::make_unique<BaseBSTree>("", ""));
      tree_node->set_position({layout.randf_range(650, 900), layout.randf_range(200, 2200)});
    }
  }

  template <typename T>
  BSTeamUnit* spawn(engine::Node& layer, const char* uid, engine::Vector2 at) {
    BSTeamUnit* unit = layer.add_child(engine::instance_scene_as<T>(T::SCENE_PATH));
    unit->init_data_overwrite(soldier(uid, units++));
    unit->set_global_position(at);
    unit->set_physics_process(false);
    return unit;
  }

  void volley() {
    for (BSTeamUnit* archer : archers) {
      archer->_shot_parabola_flyer02(archer->get_global_position() + engine::Vector2(0, -15), 10);
    }
  }
};

Field& shared_field() {
  static Field field;
  return field;
}

// The same field with no flyer: what the tree costs with 2,000 idle units in it. The flyers'
// share of a step is the difference of the two.
void BM_FieldStep_NoFlyers(benchmark::State& state) {
  Field& field = shared_field();
  for (auto _ : state) field.tree.advance_frame(kStep);
  state.SetLabel("baseline: 2,000 idle units");
}

void BM_FlyerStep_1000Archers(benchmark::State& state) {
  Field& field = shared_field();
  int64_t steps = 0;
  for (auto _ : state) {
    // A volley lands in about 70 steps; the next follows at once, over the copies still stuck.
    if (steps++ % 75 == 0) field.volley();
    field.tree.advance_frame(kStep);
  }
  state.SetLabel("goal: this minus the baseline <= 1 ms per fixed step");
}

}  // namespace

BENCHMARK(BM_FieldStep_NoFlyers)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FlyerStep_1000Archers)->Unit(benchmark::kMillisecond)->Iterations(600);

BENCHMARK_MAIN();
