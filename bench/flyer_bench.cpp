// Battlefield projectiles at crowd size: 1,000 archers loosing at once at 1,000 enemies, so
// that 1,000 flyers cross 2,000 hurt areas and a wood of 100 trees, which keep the arrows
// they catch. The units stand still (their own loop is another benchmark's), so a step
// measures the flights, the arming, the hits, the stuck copies and the area overlaps.
//
// Two such fields stand side by side, one that never shoots: each step of the shooting one
// is timed against a step of the idle one, and the difference is the flyers' share.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "bench/goal_report.h"
#include "engine/animation/builtin_properties.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/object/map_objects.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"

using namespace sandtable;

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 40;
constexpr int kTrees = 100;
constexpr double kStep = 1.0 / 60.0;
// A volley lands in about 70 steps; the next follows at once, over the copies still stuck.
constexpr int64_t kStepsPerVolley = 75;
constexpr double kGoalMs = 1.0;
// The parts of a step, as the tree's profile counters name them.
constexpr std::array<const char*, 4> kParts = {"physics_pass", "physics_hooks", "process_pass", "deferred"};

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

struct Fields {
  std::unique_ptr<Field> shooting;
  std::unique_ptr<Field> idle;
  int64_t steps = 0;

  Fields() {
    engine::Resources::use_parent_resources_if_missing();
    engine::register_builtin_properties();
    CataloguePreparation::run();
    register_battle_unit_scenes();
    engine::global_random().set_seed(22);
    shooting = std::make_unique<Field>();
    idle = std::make_unique<Field>();
  }
};

Fields& fields() {
  static Fields both;
  return both;
}

double now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::array<double, kParts.size()> part_totals_ms() {
  std::array<double, kParts.size()> totals{};
  for (size_t i = 0; i < kParts.size(); ++i) totals[i] = engine::ProfileCounter::total(kParts[i]) / 1e6;
  return totals;
}

// Milliseconds of one step of `field`, adding each part's share to `parts` with `sign`.
double timed_step(Field& field, double sign, std::array<double, kParts.size()>& parts) {
  const auto before = part_totals_ms();
  const double start = now_ms();
  field.tree.advance_frame(kStep);
  const double ms = now_ms() - start;
  const auto after = part_totals_ms();
  for (size_t i = 0; i < kParts.size(); ++i) parts[i] += sign * (after[i] - before[i]);
  return ms;
}

void BM_FlyerShareOfAStep(benchmark::State& state) {
  Fields& both = fields();
  engine::ProfileCounter::set_enabled(true);
  std::array<double, kParts.size()> parts{};
  double volley_ms = 0.0, baseline_ms = 0.0;
  for (auto _ : state) {
    double share = 0.0;
    if (both.steps++ % kStepsPerVolley == 0) {
      const double start = now_ms();
      both.shooting->volley();
      share = now_ms() - start;
      volley_ms += share;
    }
    share += timed_step(*both.shooting, 1.0, parts);
    const double baseline = timed_step(*both.idle, -1.0, parts);
    baseline_ms += baseline;
    state.SetIterationTime(std::max(0.0, share - baseline) / 1e3);
  }
  engine::ProfileCounter::set_enabled(false);
  const double steps = static_cast<double>(state.iterations());
  state.counters["goal_ms"] = kGoalMs;
  state.counters["baseline_ms"] = baseline_ms / steps;
  state.counters["volley_ms"] = volley_ms / steps;
  for (size_t i = 0; i < kParts.size(); ++i) state.counters[std::string(kParts[i]) + "_ms"] = parts[i] / steps;
  state.SetLabel("the shooting field's step less the idle one's (2,000 idle units)");
}

}  // namespace

// `--no-cosmetic` leaves out the nodes that only show (stuck copies, hit effects, damage numbers).
int main(int argc, char** argv) {
  std::vector<char*> passed;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-cosmetic") == 0) {
      BattleCosmetics::set_enabled(false);
    } else {
      passed.push_back(argv[i]);
    }
  }
  const std::string name = std::string("BM_FlyerShareOfAStep/cosmetic_") + (BattleCosmetics::enabled() ? "on" : "off");
  register_timed(name, BM_FlyerShareOfAStep, 3)->UseManualTime()->Iterations(600);
  int count = static_cast<int>(passed.size());
  return run_against_goals(count, passed.data());
}
