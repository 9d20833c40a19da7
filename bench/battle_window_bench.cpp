// A drawn battle in the game's own window: N against N of the skirmish's mix (sword and shield,
// pike, archer with great shield, lance rider, mounted archer) fought through the battle scene,
// with its interface, drawn by the window's SDL renderer at 1280 x 720 (twice the design size).
// Each frame is one fixed step, then the drawing, then the showing; vsync is asked off and
// nothing waits between frames, so a frame's time is its work alone. Prints, per case, the
// median and 95th percentile of the frame split into step, drawing (the tree walked and every
// draw handed to the driver) and presenting (the driver finishing the picture and showing it),
// and the draws, texture changes and overdraw (the output covered, in whole screens) of a
// frame, beside the goal.
//
//   battle_window_bench [--frames F] [--night] [--rain]   (300 measured frames by default)
//   needs an X display:  xvfb-run -s "-screen 0 1280x720x24" build/release/bench/battle_window_bench
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/platform/window.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/dev/dev_battle_record.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "tools/battlesim/skirmish_field.h"

using namespace sandtable;

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  int per_side;
  bool wide;         // the widest zoom, else the battle's starting camera
  double goal_ms;    // frame median; 0 for none
};
constexpr Case kCases[] = {{150, false, 0.0}, {300, false, 16.7}, {500, false, 0.0}, {500, true, 0.0}};
// Frames before measuring: the camera's glide to its zoom and the first pictures' uploads.
constexpr int kWarmUpFrames = 60;
constexpr uint64_t kSeed = 1;

struct Options {
  int frames = 300;
  bool night = false;
  bool rain = false;
};

enum Part { FRAME, STEP, DRAWING, PRESENTING, DRAW_CALLS, TEXTURE_SWITCHES, SCREENS_COVERED, PART_COUNT };
constexpr const char* kPartNames[PART_COUNT] = {"frame",      "step",           "drawing",        "presenting",
                                                "draw calls", "texture changes", "screens covered"};

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

engine::Dictionary team(const char* team_id, int count) {
  engine::Array team_data;
  for (int i = 0; i < count; ++i) {
    const std::string_view uid = battlesim::kStandardMix[static_cast<size_t>(i) % battlesim::kStandardMix.size()];
    team_data.append(engine::Dictionary{{"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                        {"soldier_uid", engine::String(uid)},
                                        {"hp", -1}});
  }
  return engine::Dictionary{{"team_id", team_id}, {"team_data", team_data}};
}

// One case in this process; prints its lines. False when the battle or the window cannot be had.
bool run_case(const Case& c, const Options& options) {
  engine::global_random().set_seed(kSeed);
  std::string error;
  const auto record = DevBattleRecord::parse(
      engine::Dictionary{{"teams", engine::Array{team("team_a", c.per_side), team("team_b", c.per_side)}},
                         {"battle_groups", engine::Array{engine::Array{"team_a"}, engine::Array{"team_b"}}},
                         {"weather", engine::Dictionary{{"night", options.night}, {"rain", options.rain}}}},
      error);
  if (!record) {
    std::fprintf(stderr, "battle_window_bench: %s\n", error.c_str());
    return false;
  }
  const auto window = engine::Window::open({.title = "battle_window_bench", .size = {1280, 720}, .vsync = false}, error);
  if (!window) {
    std::fprintf(stderr, "battle_window_bench: %s\n", error.c_str());
    return false;
  }
  engine::RenderBackend& backend = window->backend();
  if (c.per_side == kCases[0].per_side && !c.wide) {
    std::printf("SDL's %s renderer, vsync %s\n", backend.get_driver_name().c_str(), backend.has_vsync() ? "on" : "off");
  }
  engine::Display::set_output_size(window->get_size());

  engine::SceneTree tree;
  engine::Node& teams = *tree.get_root()->create_child<engine::Node>("Teams");
  auto* battle = tree.get_root()->add_child(std::make_unique<BattleScene>());
  tree.advance_frame(engine::Engine::kPhysicsStep);
  if (!battle->init_date_by_battle_id(record->build(teams))) return false;
  battle->open();
  // As the campaign runs a battle: the world under it stands, the battle goes on.
  tree.set_pause(true);
  if (c.wide) {
    // At once, as the zoom bar's glide would end.
    BattleCamera& camera = battle->get_battle_camera();
    camera.set_scale_by_ratio(1.0);
    battle->get_camera()->set_zoom({camera.camera_scale, camera.camera_scale});
  }

  engine::CanvasRenderer renderer;
  const engine::Vector2 output = backend.get_output_size();
  const double screen_pixels = output.x * output.y;
  std::vector<std::vector<double>> parts(PART_COUNT);
  for (int frame = 0; frame < kWarmUpFrames + options.frames; ++frame) {
    const Clock::time_point start = Clock::now();
    tree.advance_frame(engine::Engine::kPhysicsStep);
    const Clock::time_point stepped = Clock::now();
    renderer.render(tree, backend);
    backend.flush();
    const Clock::time_point drawn = Clock::now();
    backend.present();
    if (frame < kWarmUpFrames) continue;
    parts[FRAME].push_back(ms_since(start));
    parts[STEP].push_back(std::chrono::duration<double, std::milli>(stepped - start).count());
    parts[DRAWING].push_back(std::chrono::duration<double, std::milli>(drawn - stepped).count());
    parts[PRESENTING].push_back(ms_since(drawn));
    parts[DRAW_CALLS].push_back(backend.get_last_frame_counts().draw_calls);
    parts[TEXTURE_SWITCHES].push_back(backend.get_last_frame_counts().texture_switches);
    parts[SCREENS_COVERED].push_back(backend.get_last_frame_counts().covered_pixels / screen_pixels);
  }
  engine::Display::set_output_size({});

  const char* camera = c.wide ? "widest camera" : "starting camera";
  for (size_t part = 0; part < PART_COUNT; ++part) {
    const double median = percentile(parts[part], 0.5);
    const int decimals = part == DRAW_CALLS || part == TEXTURE_SWITCHES ? 0 : part == SCREENS_COVERED ? 2 : 3;
    std::printf("%-9d %-16s %-16s %9.*f %9.*f", c.per_side, camera, kPartNames[part], decimals, median, decimals,
                percentile(parts[part], 0.95));
    if (part == FRAME && c.goal_ms > 0.0) {
      std::printf("  goal: median <= %.1f ms: %s", c.goal_ms, median <= c.goal_ms ? "met" : "missed");
    }
    std::printf("\n");
  }
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      options.frames = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--night") == 0) {
      options.night = true;
    } else if (std::strcmp(argv[i], "--rain") == 0) {
      options.rain = true;
    } else {
      std::fprintf(stderr, "usage: battle_window_bench [--frames F] [--night] [--rain]\n");
      return 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr,
                 "battle_window_bench draws in a real window and needs an X display; without one run it as\n"
                 "  xvfb-run -s \"-screen 0 1280x720x24\" %s\n",
                 argv[0]);
    return 2;
  }

  engine::Engine::set_headless(true);  // no sound device; the window is real
  engine::Resources::use_parent_resources_if_missing();
  engine::register_builtin_properties();
  StartUpPreparation::register_scenes();
  CataloguePreparation::run();
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);

  std::printf("a drawn battle in a 1280 x 720 window, vsync off, no wait between frames, %d frames after %d,%s%s\n",
              options.frames, kWarmUpFrames, options.night ? " night" : "", options.rain ? " rain" : "");
  std::printf("(ms; drawing: the tree walked and its draws handed to the driver; presenting: the driver\n"
              " finishing the picture and showing it)\n");
  std::printf("%-9s %-16s %-16s %9s %9s\n", "per side", "camera", "part", "median", "p95");
  // Each case in a process of its own, so that none inherits another's battle state.
  bool all_ran = true;
  for (const Case& c : kCases) {
    std::fflush(stdout);  // else each child prints the lines still buffered again
    const pid_t child = fork();
    if (child == 0) _exit(run_case(c, options) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    all_ran = all_ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return all_ran ? 0 : 1;
}
