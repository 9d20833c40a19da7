// A world map frame as the player sees it zoomed out: zoom 3 with 100 teams in view, drawn by
// the software renderer at the design size, and the map tiles that view keeps loaded.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_army_data.h"
#include "game/new_sandbox_game.h"
#include "game/state/unit_constant.h"
#include "game/world/operation_controller.h"
#include "game/world/world_map_background.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"

using namespace sandtable;

namespace {

constexpr int kTeams = 100;
constexpr double kZoom = 3.0;

engine::Dictionary army_json(int number, engine::Vector2 position) {
  engine::Array team;
  for (int i = 0; i < 10; ++i) {
    team.append(engine::Dictionary{{"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                   {"soldier_uid", "wild_soldier_0001"},
                                   {"living_status", UnitConstant::LIVING_STATUS_ENUM::LIVING}});
  }
  return engine::Dictionary{{"team_id", "bench_" + std::to_string(number)},
                            {"position_x", position.x},
                            {"position_y", position.y},
                            {"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::WILD},
                            {"army_identity", WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER},
                            {"team_data", team}};
}

// Bytes of the map tiles the background has loaded for its view.
double resident_map_megabytes(const WorldMapBackground& background) {
  const WorldMapBackground::TileSpan& span = background.get_drawn_tiles();
  double bytes = 0;
  for (int row = span.first_row; row <= span.last_row; ++row) {
    for (int column = span.first_column; column <= span.last_column; ++column) {
      const engine::Vector2 size = engine::load_texture(WorldMapBackground::tile_path(column, row))->get_size();
      bytes += size.x * size.y * 4;
    }
  }
  return bytes / (1024.0 * 1024.0);
}

// The tree is local, so each run of this function builds a world of its own and drops it at the
// end.
void BM_WorldFrameZoom3_100TeamsInView(benchmark::State& state) {
  engine::Engine::set_headless(true);
  engine::Display::set_design_size({640, 360});
  prepare_new_sandbox_game();
  GlobalArmyData::instance().army_data.clear();
  engine::SceneTree tree;
  auto* world = tree.get_root()->add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
  world->game_start();
  const engine::Vector2 centre = world->get_player()->get_position();
  engine::Random random(7);
  // Half of the 640 by 360 design size, scaled by the zoom: 960 by 540 world units. With the
  // factor 0.9 below, teams stand at most 864 by 486 from the player, which keeps their centres
  // inside the view. These numbers must follow the design size and the surface size.
  const engine::Vector2 half_view{320 * kZoom, 180 * kZoom};
  for (int i = 0; i < kTeams; ++i) {
    const engine::Vector2 at = centre + engine::Vector2(random.randf_range(-half_view.x, half_view.x) * 0.9,
                                                        random.randf_range(-half_view.y, half_view.y) * 0.9);
    // create_army may return null, in which case there is one team fewer in view.
    if (WSTeamUnitArmy* army = world->create_army(army_json(i, at))) army->show_team();
  }
  // The controller and the camera get the same zoom before the frame below, so that the scene
  // takes its one step with the wide view already in place.
  world->get_operation_controller()->camera_scale = kZoom;
  world->get_camera()->set_zoom({kZoom, kZoom});
  world->_update_camera_zoom_ref();
  tree.advance_frame(1.0 / 60.0);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string error;
  std::unique_ptr<engine::RenderBackend> backend = engine::RenderBackend::for_surface(surface, error);
  if (!backend) {
    // No backend exists on this path, so the surface is released here, and the benchmark is
    // reported as skipped with the error text.
    state.SkipWithError(error.c_str());
    SDL_FreeSurface(surface);
    return;
  }
  engine::CanvasRenderer renderer;
  // The tree is not advanced between iterations: the same still scene is drawn each time, and game
  // logic stays out of the figure.
  for (auto _ : state) {
    renderer.render(tree, *backend);
    backend->present();
  }
  const auto* background = dynamic_cast<const WorldMapBackground*>(world->get_node("Background"));
  state.counters["map_tiles_MB"] = resident_map_megabytes(*background);
  state.SetLabel("goal: draw-list building < 2 ms (this figure includes software rasterising); map tiles < 100 MB");
  // The backend draws into the surface, so it has to go first. Left to the end of the scope, it
  // would be destroyed after its surface.
  backend.reset();
  SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_WorldFrameZoom3_100TeamsInView)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
