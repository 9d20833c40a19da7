// A whole battle through the battle scene, headless: 1,000 against 1,000 of a fixed mix (sword
// and shield, pike, crossbow with great shield, lance rider, mounted archer), built from a
// battle record, opened and fought until the end page, or at most kMaxSteps fixed steps.
// Prints the set-up time, the median and 90th percentile of the fixed step, where the step's
// time goes (unit logic, the physics space, per-frame work) and the steps to the end.
//
//   battle_bench [per_side] [seed]    (default 1000 and 1)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/dev/dev_battle_record.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kMix[] = {"soldier_0001", "soldier_000103", "soldier_000202", "test_soldier_0005",
                                "test_soldier_0018"};
// A thousand a side fight for about 15,000 steps; the cap only stops a battle that cannot end.
constexpr int64_t kMaxSteps = 60 * 60 * 10;
constexpr double kGoalMedianMs = 4.0;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

engine::Dictionary team(const char* team_id, int count) {
  engine::Array team_data;
  for (int i = 0; i < count; ++i) {
    team_data.append(engine::Dictionary{{"unit_type", sandtable::UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                        {"soldier_uid", kMix[i % std::size(kMix)]},
                                        {"hp", -1}});
  }
  return engine::Dictionary{{"team_id", team_id}, {"team_data", team_data}};
}

}  // namespace

int main(int argc, char** argv) {
  const int per_side = argc > 1 ? std::atoi(argv[1]) : 1000;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  engine::Engine::set_headless(true);
  engine::Resources::use_parent_resources_if_missing();
  engine::register_builtin_properties();
  sandtable::StartUpPreparation::register_scenes();
  sandtable::BattleCosmetics::set_enabled(false);
  engine::global_random().set_seed(seed);
  sandtable::CataloguePreparation::run();
  sandtable::GlobalArmyData::instance().set_hero_roster(sandtable::InitHeroConstants::HERO_LIST(),
                                                        sandtable::HeroUtils::add_hero_data);
  std::string error;
  const auto record = sandtable::DevBattleRecord::parse(
      engine::Dictionary{{"teams", engine::Array{team("team_a", per_side), team("team_b", per_side)}},
                         {"battle_groups", engine::Array{engine::Array{"team_a"}, engine::Array{"team_b"}}}},
      error);
  if (!record) {
    std::fprintf(stderr, "battle_bench: %s\n", error.c_str());
    return 2;
  }

  engine::SceneTree tree;
  // Marks around the physics space's own hook: the scene's space hooks in between.
  Clock::time_point step_start, logic_end, space_end;
  tree.add_physics_step_hook([&logic_end](double) { logic_end = Clock::now(); });
  engine::Node& teams = *tree.get_root()->create_child<engine::Node>("Teams");
  auto* battle = tree.get_root()->add_child(std::make_unique<sandtable::BattleScene>());
  tree.add_physics_step_hook([&space_end](double) { space_end = Clock::now(); });

  const Clock::time_point setup_start = Clock::now();
  if (!battle->init_date_by_battle_id(record->build(teams))) return 2;
  battle->open();
  tree.set_pause(true);
  const double setup_ms = ms_since(setup_start);

  std::vector<double> step_ms, logic_ms, space_ms, frame_ms;
  while (!battle->is_show_end_page && static_cast<int64_t>(step_ms.size()) < kMaxSteps) {
    step_start = Clock::now();
    tree.run_physics_step();
    const Clock::time_point physics_end = Clock::now();
    tree.run_process(engine::Engine::kPhysicsStep);
    tree.flush_deferred();
    tree.delete_queued();
    step_ms.push_back(ms_since(step_start));
    logic_ms.push_back(std::chrono::duration<double, std::milli>(logic_end - step_start).count());
    space_ms.push_back(std::chrono::duration<double, std::milli>(space_end - logic_end).count());
    frame_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - physics_end).count());
  }
  const double median = percentile(step_ms, 0.5);
  std::printf("battle_bench %d v %d, seed %llu\n", per_side, per_side, static_cast<unsigned long long>(seed));
  std::printf("  set-up             %9.1f ms\n", setup_ms);
  std::printf("  step median        %9.3f ms  goal <= %.1f ms: %s\n", median, kGoalMedianMs,
              median <= kGoalMedianMs ? "met" : "missed");
  std::printf("  step p90           %9.3f ms\n", percentile(step_ms, 0.9));
  std::printf("    unit logic       %9.3f ms median\n", percentile(logic_ms, 0.5));
  std::printf("    physics space    %9.3f ms median\n", percentile(space_ms, 0.5));
  std::printf("    per-frame work   %9.3f ms median\n", percentile(frame_ms, 0.5));
  std::printf("  steps              %9zu%s\n", step_ms.size(), battle->is_show_end_page ? " (to the end page)" : " (no end)");
  return 0;
}
