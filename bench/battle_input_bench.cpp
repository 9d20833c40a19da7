// The selection and orders of a thousand own units: one fixed step of a box held over all of
// them (the query, every marker off and on, the sort and the button rebuild), and one
// move-and-attack order of them all into a crowd of enemies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bench/goal_report.h"
#include "engine/animation/builtin_properties.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/dev/dev_battle_record.h"
#include "game/start_up_preparation.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"

using namespace sandtable;

namespace {

// Also the count that both benchmarks expect to find selected after their loops.
constexpr int kOwnUnits = 1000;
constexpr int kEnemyUnits = 100;
constexpr double kGoalMs = 1.0;

engine::Array side(const char* soldier_uid, int count) {
  engine::Array records;
  for (int i = 0; i < count; ++i) {
    records.append(engine::Dictionary{
        {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER}, {"soldier_uid", soldier_uid}, {"hp", -1}});
  }
  return records;
}

// A set-up battle of a thousand own units, each side standing in its block.
class InputBattle {
 public:
  // On failure it returns early with a text in error_ and the scene unopened, so a caller must
  // look at error() before using the scene or the units.
  InputBattle() {
    engine::Engine::set_headless(true);
    engine::Resources::use_parent_resources_if_missing();
    engine::register_builtin_properties();
    StartUpPreparation::register_scenes();
    CataloguePreparation::run();
    teams_ = tree_.get_root()->create_child<engine::Node>("Teams");
    scene_ = tree_.get_root()->add_child(std::make_unique<BattleScene>());
    tree_.advance_frame(1.0 / 60.0);
    const engine::Dictionary record{
        {"mode", "sandbox"},
        {"teams",
         engine::Array{engine::Dictionary{{"team_id", "me"}, {"team_data", side("wild_soldier_0001", kOwnUnits)}},
                       engine::Dictionary{{"team_id", "them"}, {"team_data", side("wild_soldier_0003", kEnemyUnits)}}}},
        {"battle_groups", engine::Array{engine::Array{"me"}, engine::Array{"them"}}}};
    const std::optional<DevBattleRecord> parsed = DevBattleRecord::parse(record, error_);
    if (!parsed || !scene_->init_date_by_battle_id(parsed->build(*teams_))) {
      // Only the parser is given error_, so a refusal by the scene would leave it empty, and empty
      // is what callers read as success.
      if (error_.empty()) error_ = "the battle does not set up";
      return;
    }
    scene_->open();
    tree_.advance_frame(1.0 / 60.0);
  }

  const std::string& error() const { return error_; }
  BattleScene& scene() { return *scene_; }
  // Expects an id from the record, "me" or "them", since the looked-up list is dereferenced
  // without a check.
  const BattleUnitList& units(const char* team_id) { return *scene_->team_id_team_node_list_dic[team_id]; }

  // Corners around every unit of the team, with room to spare.
  std::pair<engine::Vector2, engine::Vector2> around(const char* team_id) {
    // Starts with the corners inside out, so the first unit replaces both. Units at (100, 50) and
    // (300, 80) give (80, 30) and (320, 100) once the margin of 20 is added.
    engine::Vector2 low{1e9, 1e9}, high{-1e9, -1e9};
    for (const engine::Ref<BSTeamUnit>& unit : units(team_id)) {
      const engine::Vector2 at = unit->get_global_position();
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low - engine::Vector2(20, 20), high + engine::Vector2(20, 20)};
  }

 private:
  // Holds the scene handed to it, while scene_ is only a plain pointer into it and must not
  // outlive it.
  engine::SceneTree tree_;
  engine::Node* teams_ = nullptr;
  BattleScene* scene_ = nullptr;
  std::string error_;
};

void BM_BoxHeldOver1000OwnUnitsPerStep(benchmark::State& state) {
  InputBattle battle;
  if (!battle.error().empty()) {
    state.SkipWithError(battle.error().c_str());
    return;
  }
  BattleScene& scene = battle.scene();
  // Measured once, as no frame is advanced during the loop and the units therefore stay where they
  // are.
  const auto [low, high] = battle.around("me");
  // Begun once outside the timing, because the loop stands for a box already being held and not
  // for the press that starts it.
  scene._box_unit_switch_begin();
  for (auto _ : state) {
    // The larger corner goes in first, as when a box is dragged backwards.
    scene.get_box_unit()->update_box(high, low);
    scene._box_unit_select_list();
  }
  // Guards the figure: a box that missed units would do less work and look faster, so the run then
  // fails and gets no goal.
  if (scene.players_control->size() != static_cast<size_t>(kOwnUnits)) {
    state.SkipWithError("the box does not hold every own unit");
    return;
  }
  state.counters["goal_ms"] = kGoalMs;
}

void BM_MoveAndAttackOf1000OwnUnits(benchmark::State& state) {
  InputBattle battle;
  if (!battle.error().empty()) {
    state.SkipWithError(battle.error().c_str());
    return;
  }
  BattleScene& scene = battle.scene();
  // The first unit of each list stands in for its block, and both targets are read before the loop
  // so that they stay fixed.
  const engine::Vector2 enemies_at = battle.units("them")[0]->get_global_position();
  // Back and forth between the enemy block and the own one, so that each order moves them all.
  const engine::Vector2 own_at = battle.units("me")[0]->get_global_position();
  bool toward_enemies = true;
  for (auto _ : state) {
    // The selection is renewed before each order and so is part of the time measured.
    scene._on_BSOrganizeInterface_choose_shortcut_sign(0);
    // No frame is advanced between orders, so this times the giving of the order and not the walk
    // that follows.
    scene._mouse_click_walk_attack(toward_enemies ? enemies_at : own_at);
    // Of 100 iterations, 50 aim at the enemies and 50 at the own block, starting with the enemies.
    toward_enemies = !toward_enemies;
  }
  if (scene.players_control->size() != static_cast<size_t>(kOwnUnits)) {
    state.SkipWithError("the order does not reach every own unit");
    return;
  }
  state.counters["goal_ms"] = kGoalMs;
}

}  // namespace

int main(int argc, char** argv) {
  // The iteration counts are fixed, so each run repeats the same amount of work however fast the
  // machine is.
  register_timed("BM_BoxHeldOver1000OwnUnitsPerStep", BM_BoxHeldOver1000OwnUnitsPerStep)->Iterations(300);
  register_timed("BM_MoveAndAttackOf1000OwnUnits", BM_MoveAndAttackOf1000OwnUnits)->Iterations(100);
  return run_against_goals(argc, argv);
}
