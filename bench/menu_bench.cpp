// The goods screen at a large inventory: 200 stacks a side and 5 heroes. Loading the screen,
// taking everything across and confirming, and one frame of the screen drawn in software.
// The team menu over a large team: 5 heroes and 300 soldiers of 20 kinds, its list built and
// the whole menu opened. The scouted team box filled for such a team, fully scouted, as every
// hover of a team does. The annex screen of the village with slots, two annexes built, over
// that team's heroes, filled.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/render_backend.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "game/equipment/equipment_list_armour.h"
#include "game/equipment/equipment_list_main_weapon.h"
#include "game/equipment/weapon_constant.h"
#include "game/menu/army_detail_box.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/location_option_detail_build_annex_interface.h"
#include "game/menu/team_menu.h"
#include "game/menu/team_menu_my_team.h"
#include "game/new_sandbox_game.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/global_player_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/world/location.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_army.h"
#include "goal_report.h"

using namespace sandtable;

namespace {

constexpr int kStacks = 200;
constexpr int kHeroes = 5;

// Distinct stacks: every catalogue item of a few kinds at every quality.
engine::Array stacks(int count, int offset) {
  // The keys of five catalogues in a fixed order. At least one must be present, since the loop
  // below divides by their number.
  engine::Array uids;
  for (const engine::Dictionary* list :
       {&EquipmentListMainWeapon::OH_SWORD_LIST(), &EquipmentListMainWeapon::OH_AXE_LIST(),
        &EquipmentListMainWeapon::TH_BOW_LIST(), &EquipmentListMainWeapon::OH_LANCE_LIST(),
        &EquipmentListArmour::ARMOUR_LIST()}) {
    for (const engine::Variant& uid : list->keys()) uids.append(uid);
  }
  engine::Array result;
  // The index steps through the uids and raises the quality by one after each full round: with 60
  // uids, i = 125 means uid 5 at quality 2, given at least three qualities. Stacks stay distinct
  // while i is below uids times qualities. The amounts cycle through 1, 2 and 3.
  for (int i = offset; result.size() < count; ++i) {
    const engine::Variant uid = uids[i % uids.size()];
    const int64_t quality = (i / uids.size()) % WeaponConstant::QUALITY_COUNT;
    result.append(engine::Dictionary{{"weapon_dic", engine::Dictionary{{"uid", uid}, {"quality", quality}}},
                                     {"count", 1 + i % 3}});
  }
  return result;
}

// The fixture the benchmarks share: one tree with the goods screen in it, and the data to load
// into the screen.
struct Screen {
  engine::SceneTree tree;
  GoodsExchangeInterface* screen = nullptr;
  // These initialisers run before the constructor's body, so the catalogues they read must not
  // depend on prepare_new_sandbox_game.
  engine::Array mine = stacks(kStacks, 0);
  // Starts at index 200, where the other side's stacks ended, so the two sides continue one
  // sequence.
  engine::Array theirs = stacks(kStacks, kStacks);
  engine::Array heroes;

  Screen() {
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    prepare_new_sandbox_game();
    for (int i = 0; i < kHeroes; ++i) {
      // A deep copy, so that writing the uid and name leaves the shared template as it was.
      engine::Dictionary hero = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
      hero["hero_uid"] = "bench_hero_" + std::to_string(i);
      hero["hero_name"] = "英雄" + std::to_string(i);
      HeroUtils::add_hero_data(hero);
      // The screen's list carries only the uid; the hero's full data goes in through add_hero_data
      // above.
      heroes.append(engine::Dictionary{{"hero_uid", hero.get("hero_uid")}});
    }
    auto* layer = tree.get_root()->create_child<engine::CanvasLayer>();
    screen = layer->create_child<GoodsExchangeInterface>();
    tree.advance_frame(1.0 / 60.0);
    screen->set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS);
  }

  // Used as untimed preparation. The load benchmark calls init_data itself, so that the frame
  // stays out of its figure.
  void load() {
    screen->init_data(mine, theirs, heroes);
    // The rows of the last load leave at the end of the frame.
    tree.advance_frame(1.0 / 60.0);
  }
};

Screen& shared_screen() {
  // Built on the first call and kept until the program ends. Each benchmark fetches it before its
  // loop, so the building is never timed, but whatever one benchmark leaves in the tree or in the
  // global data is met by the next.
  static Screen screen;
  return screen;
}

void BM_Load200StacksASide5Heroes(benchmark::State& state) {
  Screen& screen = shared_screen();
  for (auto _ : state) {
    screen.screen->init_data(screen.mine, screen.theirs, screen.heroes);
    state.PauseTiming();
    // Lets the rows of the previous load leave outside the timing; without a frame they would pile
    // up from one iteration to the next.
    screen.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 5.0;
}

void BM_TakeAllAndConfirm(benchmark::State& state) {
  Screen& screen = shared_screen();
  // Confirming pays; the player can always pay here.
  GlobalPlayerData::instance().player_data["money"] = int64_t{1} << 40;
  for (auto _ : state) {
    state.PauseTiming();
    // Every iteration starts from full lists again, because the last one took everything across.
    screen.load();
    auto* take_all = screen.screen->get_other_goods()->get_node_as<engine::BaseButton>("TransferAllButton");
    state.ResumeTiming();
    // Emitting the signal runs what is connected to the button without going through mouse input;
    // the confirm handler is then called directly. The goal covers both together.
    take_all->pressed.emit();
    screen.screen->_on_ConfirmButton_pressed();
  }
  state.counters["goal_ms"] = 20.0;
}

constexpr int kTeamSoldiers = 300;
constexpr int kTeamKinds = 20;

// The five bench heroes and 300 soldiers, the kinds taking turns.
engine::Array large_team(const engine::Array& heroes) {
  // A deep copy again: the next line writes unit_type into the hero entries, which would otherwise
  // change the shared heroes list.
  engine::Array team = heroes.duplicate(true);
  for (int64_t i = 0; i < team.size(); ++i) team[i].as_dictionary()["unit_type"] = UnitConstant::UNIT_TYPE_ENUM::HERO;
  // The first twenty soldier uids in the dictionary. With all twenty present, 300 soldiers make 15
  // of each kind; a shorter dictionary still works through the modulo below, an empty one does
  // not.
  const engine::Array kinds = GlobalArmyData::instance().soldier_dic.keys().slice(0, kTeamKinds);
  for (int i = 0; i < kTeamSoldiers; ++i) {
    team.append(engine::Dictionary{{"hp", -1},
                                   {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                   {"soldier_uid", kinds[i % kinds.size()]}});
  }
  return team;
}

void BM_TeamListOf5HeroesAnd300Soldiers(benchmark::State& state) {
  Screen& screen = shared_screen();
  auto* list = screen.tree.get_root()->create_child<TeamMenuMyTeam>();
  // The team is made once before the loop, so only building the list is timed.
  const engine::Array team = large_team(screen.heroes);
  for (auto _ : state) {
    list->init_data(team);
    state.PauseTiming();
    screen.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 5.0;
  // Freeing is queued, so one more frame is run to take the list out before another benchmark or
  // repetition uses the tree.
  list->queue_free();
  screen.tree.advance_frame(1.0 / 60.0);
}

void BM_OpenTheTeamMenu(benchmark::State& state) {
  Screen& screen = shared_screen();
  auto* menu = screen.tree.get_root()->create_child<TeamMenu>();
  // The menu is given no team as an argument; the large team is placed in the global player data,
  // and stays there after this benchmark.
  GlobalPlayerData::instance().team_data = large_team(screen.heroes);
  for (auto _ : state) {
    menu->show_menu(nullptr);
    state.PauseTiming();
    // Closing is left out of the timing, and makes each iteration open the menu from its hidden
    // state.
    menu->hide_menu();
    screen.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 10.0;
  menu->queue_free();
  screen.tree.advance_frame(1.0 / 60.0);
}

void BM_DetailBoxOfA300UnitTeam(benchmark::State& state) {
  Screen& screen = shared_screen();
  // Needed before the instance_scene_as call below. It runs again on each entry here and in the
  // annex benchmark, so registering has to bear repetition.
  StartUpPreparation::register_scenes();
  auto* team = screen.tree.get_root()->add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
  // The team's summary is worked out once here, so the loop times only the filling of the box.
  team->team_info_bean = TeamInfoBeanUtils::get_team_info_bean(large_team(screen.heroes), engine::Dictionary());
  auto* box = screen.tree.get_root()->create_child<ArmyDetailBox>();
  for (auto _ : state) {
    // The same box is filled over and over with no frame or hiding in between, so the figure is
    // for refilling a box already shown.
    box->show_box(team, SkillConstants::INVESTIGATION_LEVEL_ENUM::ACCURACY, {100, 100});
  }
  state.counters["goal_ms"] = 0.5;
  box->queue_free();
  team->queue_free();
  screen.tree.advance_frame(1.0 / 60.0);
}

void BM_FillTheAnnexScreen(benchmark::State& state) {
  Screen& screen = shared_screen();
  StartUpPreparation::register_scenes();
  GlobalPlayerData::instance().team_data = large_team(screen.heroes);
  auto* world = screen.tree.get_root()->add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
  Location* village = world->get_location_node("Village0002");
  // Both annexes are built before the loop, so every filling of the page meets the same village.
  village->build_annex(BuildConstants::BUILDING_TYPE_ENUM::CATTLE_FARM_0001, 2, "");
  village->build_annex(BuildConstants::BUILDING_TYPE_ENUM::WINDMILL_0001, 3, "");
  // The page gets no village as an argument, so the current location has to be set in the global
  // data before show_menu.
  GlobalPlayerData::instance().current_into_location_node = static_cast<engine::Node*>(village);
  auto* page = screen.tree.get_root()->create_child<LocationOptionDetailBuildAnnexInterface>();
  for (auto _ : state) {
    page->show_menu();
    state.PauseTiming();
    page->hide_menu();
    screen.tree.advance_frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 2.0;
  page->queue_free();
  world->queue_free();
  screen.tree.advance_frame(1.0 / 60.0);
}

void BM_OneDrawnFrame(benchmark::State& state) {
  Screen& screen = shared_screen();
  // Loading and laying out come before the loop, so the timed frames draw a screen that is already
  // filled and arranged.
  screen.load();
  screen.screen->set_visible(true);
  engine::Gui::of(screen.tree).update_layout();
  // The same 640 x 360 as the design size set in the fixture.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string error;
  std::unique_ptr<engine::RenderBackend> backend = engine::RenderBackend::for_surface(surface, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    // The surface is a plain pointer that nothing frees by itself, so this early way out has to
    // free it as well.
    SDL_FreeSurface(surface);
    return;
  }
  engine::CanvasRenderer renderer;
  for (auto _ : state) {
    // Here the frame step is inside the timing, unlike in the other benchmarks: the figure is for
    // a whole frame, meaning tree step, rendering and presenting. The goal of 16 ms fits within
    // the 16.7 ms of a frame at 60 a second.
    screen.tree.advance_frame(1.0 / 60.0);
    renderer.render(screen.tree, *backend);
    backend->present();
  }
  state.counters["goal_ms"] = 16.0;
  // The backend draws into the surface, so it goes first; left to the end of the function, it
  // would outlive the surface.
  backend.reset();
  SDL_FreeSurface(surface);
}

}  // namespace

// A filter on the command line can leave out any of these, so each benchmark fetches the shared
// screen and sets up its own data without counting on an earlier one.
int main(int argc, char** argv) {
  register_timed("Load200StacksASide5Heroes", BM_Load200StacksASide5Heroes);
  register_timed("TakeAllAndConfirm", BM_TakeAllAndConfirm);
  register_timed("OneDrawnFrame", BM_OneDrawnFrame);
  register_timed("TeamListOf5HeroesAnd300Soldiers", BM_TeamListOf5HeroesAnd300Soldiers);
  register_timed("OpenTheTeamMenu", BM_OpenTheTeamMenu);
  register_timed("DetailBoxOfA300UnitTeam", BM_DetailBoxOfA300UnitTeam);
  register_timed("FillTheAnnexScreen", BM_FillTheAnnexScreen);
  return run_against_goals(argc, argv);
}
