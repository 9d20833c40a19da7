// Battle units at army size: N v N of the skirmish's fixed mix (sword and shield, pike, archer
// with great shield, lance rider, mounted archer) on its 4000 x 2400 field, both sides charging,
// headless. Prints, per army size, the median and 95th percentile of the fixed step over the first
// 1,800 steps (each the median over the runs) beside the goal, and the same split into logic (the
// units' step less searches and motion, deferred calls and deletions), searches (enemy search),
// physics (the space's step and every motion) and animations (the process pass); then the growth of
// the median step from the smallest army size to each larger one, beside the growth of N log N.
// The split's timers read the clock thousands of times a step, so the step itself is timed in runs
// of its own with them off.
//
//   battle_units_bench [--no-cosmetic] [--runs R] [--threads N] [per_side ...]
//   (default 3 runs of 250, 500, 1000 and 2000 a side; threads as the game: WorkerPool::default_threads())
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/core/worker_pool.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "tools/battlesim/skirmish_field.h"

using namespace sandtable;

namespace {

constexpr int kSteps = 1800;
constexpr double kStep = 1.0 / 60.0;
// Median step goals by army size.
struct Goal {
  int per_side;
  double median_ms;
};
constexpr Goal kGoals[] = {{1000, 4.0}, {2000, 10.0}};
constexpr uint64_t kSeed = 19;

// Rays and areas are the space step's batch phases, within physics.
enum Part { TOTAL, LOGIC, SEARCHES, PHYSICS, RAYS, AREAS, ANIMATIONS, PART_COUNT };
constexpr const char* kPartNames[PART_COUNT] = {"step", "logic", "searches", "physics", " rays", " areas", "animations"};

engine::Dictionary soldier(std::string_view uid, battlesim::Side side, int64_t index) {
  return engine::Dictionary{{"hp", -1},
                            {"shortcut_num", 0},
                            {"team_num", 1},
                            {"unit_type", static_cast<int64_t>(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)},
                            {"soldier_uid", engine::String(uid)},
                            {"team_id", side == battlesim::Side::PLAYER ? "bench_player" : "bench_enemy"},
                            {"unit_index", index}};
}

template <typename T>
BSTeamUnit* spawn(engine::Node& layer, battlesim::Side side, int index) {
  BSTeamUnit* unit = layer.add_child(engine::instance_scene_as<T>(T::SCENE_PATH));
  const std::string_view uid = battlesim::kStandardMix[static_cast<size_t>(index) % battlesim::kStandardMix.size()];
  unit->init_data_overwrite(soldier(uid, side, index));
  unit->set_global_position(battlesim::block_position(side, index));
  return unit;
}

struct Nanoseconds {
  int64_t pass = 0, hooks = 0, process = 0, deferred = 0, motion = 0, search = 0, rays = 0, areas = 0;
  static Nanoseconds now() {
    using engine::ProfileCounter;
    return {ProfileCounter::total("physics_pass"), ProfileCounter::total("physics_hooks"),
            ProfileCounter::total("process_pass"), ProfileCounter::total("deferred"),
            ProfileCounter::total("motion"),       ProfileCounter::total("search"),
            ProfileCounter::total("space_rays"),   ProfileCounter::total("space_areas")};
  }
};

// One army size: the per-step milliseconds of each part (only the step's own without the timers).
std::vector<std::vector<double>> run(int per_side, bool split) {
  engine::ProfileCounter::set_enabled(split);
  engine::global_random().set_seed(kSeed);
  engine::SceneTree tree;
  engine::Node* layer = tree.get_root()->create_child<engine::Node2D>("UnitYSort");
  std::vector<BSTeamUnit*> units;
  for (int i = 0; i < per_side; ++i) units.push_back(spawn<BSTeamUnitPlayer>(*layer, battlesim::Side::PLAYER, i));
  for (int i = 0; i < per_side; ++i) units.push_back(spawn<BSTeamUnitEnemy>(*layer, battlesim::Side::ENEMY, i));
  tree.advance_frame(kStep);
  for (BSTeamUnit* unit : units) unit->charge();

  std::vector<std::vector<double>> ms(PART_COUNT);
  for (auto& part : ms) part.reserve(kSteps);
  for (int step = 0; step < kSteps; ++step) {
    const Nanoseconds before = Nanoseconds::now();
    const auto start = std::chrono::steady_clock::now();
    tree.advance_frame(kStep);
    const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const Nanoseconds after = Nanoseconds::now();
    auto part_ms = [](int64_t a, int64_t b) { return static_cast<double>(b - a) * 1e-6; };
    const double search = part_ms(before.search, after.search);
    const double motion = part_ms(before.motion, after.motion);
    ms[TOTAL].push_back(total);
    if (!split) continue;
    ms[SEARCHES].push_back(search);
    ms[PHYSICS].push_back(part_ms(before.hooks, after.hooks) + motion);
    ms[RAYS].push_back(part_ms(before.rays, after.rays));
    ms[AREAS].push_back(part_ms(before.areas, after.areas));
    ms[ANIMATIONS].push_back(part_ms(before.process, after.process));
    ms[LOGIC].push_back(part_ms(before.pass, after.pass) + part_ms(before.deferred, after.deferred) - search - motion);
  }
  return ms;
}

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

const Goal* goal_of(int per_side) {
  for (const Goal& goal : kGoals) {
    if (goal.per_side == per_side) return &goal;
  }
  return nullptr;
}

double n_log_n(int per_side) {
  const double units = 2.0 * per_side;
  return units * std::log(units);
}

// How the median step grows from the first size to each other, against N log N of the units.
void print_growth(const std::vector<std::pair<int, double>>& medians) {
  if (medians.size() < 2) return;
  const auto [base_size, base_ms] = medians.front();
  std::printf("\ngrowth of the median step from %d a side\n", base_size);
  std::printf("%-10s %10s %12s\n", "per side", "step", "N log N");
  for (size_t i = 1; i < medians.size(); ++i) {
    const auto [size, ms] = medians[i];
    const double growth = ms / base_ms;
    const double bound = n_log_n(size) / n_log_n(base_size);
    std::printf("%-10d %9.2fx %11.2fx  goal: no worse than N log N: %s\n", size, growth, bound,
                growth <= bound ? "met" : "missed");
  }
}

}  // namespace

double median_of(std::vector<double> values) { return percentile(std::move(values), 0.5); }

int main(int argc, char** argv) {
  std::vector<int> sizes;
  int runs = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-cosmetic") == 0) {
      BattleCosmetics::set_enabled(false);
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      runs = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      engine::WorkerPool::set_shared_threads(std::atoi(argv[++i]));
    } else if (const int n = std::atoi(argv[i]); n > 0) {
      sizes.push_back(n);
    } else {
      std::fprintf(stderr, "usage: battle_units_bench [--no-cosmetic] [--runs R] [--threads N] [per_side ...]\n");
      return 2;
    }
  }
  if (sizes.empty()) sizes = {250, 500, 1000, 2000};

  engine::Resources::use_parent_resources_if_missing();
  engine::register_builtin_properties();
  CataloguePreparation::run();
  register_battle_unit_scenes();
  GlobalCommonData::instance().map_size = battlesim::kSkirmishFieldSize;

  std::printf("battle units, both sides charging, %d steps, cosmetic nodes %s, %d threads, median of %d runs "
              "(ms per fixed step; the split from runs of its own, timed part by part)\n",
              kSteps, BattleCosmetics::enabled() ? "on" : "off", engine::WorkerPool::shared().thread_count(), runs);
  std::printf("%-10s %-11s %8s %8s\n", "per side", "part", "median", "p95");
  std::sort(sizes.begin(), sizes.end());
  std::vector<std::pair<int, double>> step_medians;
  for (int per_side : sizes) {
    std::vector<std::vector<double>> medians(PART_COUNT), p95s(PART_COUNT);
    for (int r = 0; r < runs; ++r) {
      for (const bool split : {false, true}) {
        const std::vector<std::vector<double>> ms = run(per_side, split);
        // The step from the run without timers, the split from the run with them.
        const size_t first = split ? LOGIC : TOTAL, end = split ? PART_COUNT : LOGIC;
        for (size_t part = first; part < end; ++part) {
          medians[part].push_back(percentile(ms[part], 0.5));
          p95s[part].push_back(percentile(ms[part], 0.95));
        }
      }
    }
    for (size_t part = 0; part < PART_COUNT; ++part) {
      const double median = median_of(medians[part]);
      std::printf("%-10d %-11s %8.3f %8.3f", per_side, kPartNames[part], median, median_of(p95s[part]));
      if (part == TOTAL) {
        step_medians.emplace_back(per_side, median);
        if (const Goal* goal = goal_of(per_side)) {
          std::printf("  goal: median <= %.1f ms: %s", goal->median_ms, median <= goal->median_ms ? "met" : "missed");
        }
      }
      std::printf("\n");
    }
  }
  print_growth(step_medians);
  return 0;
}
