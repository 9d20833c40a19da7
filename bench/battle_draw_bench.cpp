// One frame of a battle of 150 against 150 with the whole interface over it (strength bar,
// group cards with a hero avatar, the control buttons and switches), both sides in view,
// drawn by the software renderer at the design size.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/goal_report.h"
#include "bench/software_canvas.h"
#include "engine/animation/builtin_properties.h"
#include "engine/platform/resource_files.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/dev/dev_battle_record.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

using namespace sandtable;

namespace {

// The hero counts towards this number: "me" stands as one hero and 149 soldiers, "them" as 150
// soldiers.
constexpr int kUnitsPerSide = 150;
// Just under the 16.7 ms that one frame lasts at 60 frames a second.
constexpr double kGoalMs = 16.0;
// Used both for the hero's team entry and as its key in the control groups, which have to name the
// same hero.
constexpr const char* kHeroUid = "hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2";

// Fills by the size of the list rather than by a counter, so an optional hero in front takes the
// place of one soldier and both sides end up equally large.
engine::Array side(const char* soldier_uid, bool with_hero) {
  engine::Array records;
  if (with_hero) {
    records.append(engine::Dictionary{{"unit_type", UnitConstant::UNIT_TYPE_ENUM::HERO}, {"hero_uid", kHeroUid},
                                      {"is_leader", true}});
  }
  while (records.size() < kUnitsPerSide) {
    records.append(engine::Dictionary{{"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER}, {"soldier_uid", soldier_uid},
                                      {"hp", -1}});
  }
  return records;
}

// The team ids here are also the keys by which the benchmark looks up the unit lists, so a renamed
// team must be renamed there too.
engine::Dictionary battle_record() {
  return engine::Dictionary{
      {"mode", "sandbox"},
      {"teams", engine::Array{engine::Dictionary{{"team_id", "me"}, {"team_data", side("soldier_0002", true)}},
                              engine::Dictionary{{"team_id", "them"}, {"team_data", side("wild_soldier_0001", false)}}}},
      {"battle_groups", engine::Array{engine::Array{"me"}, engine::Array{"them"}}},
      {"control_groups", engine::Dictionary{{"soldier_0002", 2}, {kHeroUid, 1}}}};
}

// Everything up to the state loop is set-up outside the timing, and it is built anew each time the
// library calls this function.
void BM_BattleFrame150Against150WithInterface(benchmark::State& state) {
  engine::Engine::set_headless(true);
  engine::Display::set_design_size({640, 360});
  engine::Resources::use_parent_resources_if_missing();
  engine::register_builtin_properties();
  StartUpPreparation::register_scenes();
  CataloguePreparation::run();
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  engine::SceneTree tree;
  auto* teams = tree.get_root()->create_child<engine::Node>("Teams");
  auto* scene = tree.get_root()->add_child(std::make_unique<BattleScene>());
  tree.advance_frame(1.0 / 60.0);
  std::string error;
  const std::optional<DevBattleRecord> record = DevBattleRecord::parse(battle_record(), error);
  if (!record || !scene->init_date_by_battle_id(record->build(*teams))) {
    state.SkipWithError(("the battle does not set up: " + error).c_str());
    return;
  }
  scene->open();
  // The enemies brought up close, so that both sides stand in one view.
  const engine::Vector2 own_centre = (*scene->team_id_team_node_list_dic["me"])[0]->get_position();
  const BattleUnitList& enemies = *scene->team_id_team_node_list_dic["them"];
  // One offset for the whole side keeps its formation. With the first own unit at (100, 200) and
  // the first enemy at (900, 250) the shift is (-540, -50), which puts that enemy at (360, 200),
  // 260 to the right.
  const engine::Vector2 shift = own_centre + engine::Vector2(260.0, 0.0) - enemies[0]->get_position();
  for (const engine::Ref<BSTeamUnit>& unit : enemies) unit->set_position(unit->get_position() + shift);
  // Half of the 260 between the two first units, so the view centres midway between them.
  scene->get_camera()->set_position(own_centre + engine::Vector2(130.0, 0.0));
  // Half a second of battle, so that the frame drawn is one of a running fight and not of the
  // opening.
  for (int i = 0; i < 30; ++i) tree.advance_frame(1.0 / 60.0);

  SoftwareCanvas canvas(640, 360);
  if (!canvas.backend) {
    state.SkipWithError(canvas.error.c_str());
    return;
  }
  const bool with_interface = state.range(0) != 0;
  scene->get_interface_layer()->set_visible(with_interface);
  engine::CanvasRenderer renderer;
  // The tree is not advanced in here, so each iteration draws the same moment and the spread comes
  // from drawing alone.
  for (auto _ : state) {
    renderer.render(tree, *canvas.backend);
    canvas.backend->present();
  }
  // The goal covers the full picture, so the run without the interface carries no goal to be
  // judged by.
  if (with_interface) state.counters["goal_ms"] = kGoalMs;
  state.SetLabel(with_interface ? "software rasterising included" : "the battlefield alone, to split the figure");
}

}  // namespace

BENCHMARK(BM_BattleFrame150Against150WithInterface)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Written out instead of the library's stock main because the reporter has to be handed to the
// run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
