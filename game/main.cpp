/*
 * Turns the command line into a run of the game: options are parsed, the engine is configured, the
 * game is prepared in a scene tree, and the tree is then run for a screenshot, headless, or in a
 * window. Developer scenes, scripted presses and the walk join the tree's root before the first
 * frame, and main keeps plain pointers to some of them to ask at the end whether they failed.
 * Arguments that cannot be used end the run with 2, a failed load, screenshot or window run with
 * 1, and a failed press or walk with a code of its own.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/platform/windowed_loop.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/main_loop.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/ui_showcase.h"
#include "game/battle/scene/battle_scene.h"
#include "game/dev/dev_battle_scene.h"
#include "game/dev/dev_scenes.h"
#include "game/dev/press_script.h"
#include "game/dev/world_goto.h"
#include "game/launch_options.h"
#include "game/probe/probe.h"
#include "game/start/first_menu.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/world/operation_controller.h"
#include "tools/json/variant_json.h"

namespace {

// Ten seconds at the 60 frames a second that kUntilEndMaxFrames counts with.
constexpr int kHeadlessDefaultFrames = 600;
// A press or a walk that needs longer before the picture is taken needs --frames as well, since
// the default stops after one frame.
constexpr int kScreenshotDefaultFrames = 1;
// Ten minutes of battle.
constexpr int kUntilEndMaxFrames = 60 * 60 * 10;

// The picture the game is laid out for, and the input of the platform this build is for.
void configure_engine() {
  engine::Display::set_design_size({640.0, 360.0});
#if defined(SANDTABLE_PLATFORM_MOBILE)
  engine::Input::set_options({.emulate_touch_from_mouse = true, .emulate_mouse_from_touch = true});
#else
  // Touch reaches code that listens for the mouse in both builds; only the mobile build also turns
  // the mouse into touch.
  engine::Input::set_options({.emulate_touch_from_mouse = false, .emulate_mouse_from_touch = true});
#endif
  engine::InputMap& actions = engine::InputMap::instance();
  actions.add_action("esc");
  actions.action_add_trigger("esc", engine::Key::ESCAPE);
  sandtable::OperationController::register_actions();
}

// The developer battle record of --dev-battle as the scene that fights it; null, with the
// reason printed, for a file that is no battle record.
std::unique_ptr<engine::Node> make_dev_battle(const std::string& path) {
  std::string error;
  const std::optional<engine::Variant> json = variant_json::parse_file(path, &error);
  if (!json || !json->is_dictionary()) {
    // A file that parses to an array or a number leaves no parser error to print, so that case
    // brings its own words.
    std::fprintf(stderr, "sandtable: %s: %s\n", path.c_str(), json ? "not a JSON object" : error.c_str());
    return nullptr;
  }
  std::optional<sandtable::DevBattleRecord> record = sandtable::DevBattleRecord::parse(json->as_dictionary(), error);
  if (!record) {
    std::fprintf(stderr, "sandtable: %s: %s\n", path.c_str(), error.c_str());
    return nullptr;
  }
  return std::make_unique<sandtable::DevBattleScene>(std::move(*record));
}

// Runs until the developer battle's end page has opened and finished its opening, or until
// the frames run out.
void run_until_end(engine::SceneTree& tree, const sandtable::DevBattleScene& battle, int max_frames) {
  constexpr int kPageOpeningFrames = 30;
  int frame = 0;
  // The battle scene is fetched again on each check, because it may still be null, which counts as
  // no end page yet.
  const auto page_shown = [&battle] {
    const sandtable::BattleScene* scene = battle.get_battle_scene();
    return scene && scene->is_show_end_page;
  };
  // The page is checked before a frame is advanced, so a page that is already open costs none. A
  // quit request ends the wait early.
  while (frame < max_frames && !tree.is_quit_requested() && !page_shown()) {
    tree.advance_frame(engine::Engine::kPhysicsStep);
    ++frame;
  }
  // The opening gets only what is left of the limit: a page that shows at frame 590 of 600 is
  // given 10 frames instead of 30, and a loop that used up its limit leaves 0.
  engine::run_headless(tree, std::min(kPageOpeningFrames, max_frames - frame));
}

}  // namespace

int main(int argc, char** argv) {
  // A write past a file-size limit (ulimit -f) then fails with EFBIG and is a failed save,
  // as on a full disk, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto options = sandtable::parse_launch_options(args, error);
  if (!options) {
    // Usage goes to the error stream here and to standard output for --help, so a script can tell
    // a mistake from an answer.
    std::fprintf(stderr, "%s\n%s", error.c_str(), sandtable::launch_usage());
    return 2;
  }
  if (options->show_help) {
    std::fputs(sandtable::launch_usage(), stdout);
    return 0;
  }
  // Stands after the help and error exits, so those leave the engine untouched, and before the
  // tree and the preparation that work with its settings.
  configure_engine();
  engine::SceneTree tree;
  // Held until main returns. Being declared after the tree, it is destroyed before the tree it was
  // given.
  const std::unique_ptr<sandtable::Probe> probe = sandtable::Probe::from_environment(tree);
  sandtable::StartUpPreparation::run(tree, options->seed);
  if (options->ui_showcase) tree.get_root()->add_child(engine::make_ui_showcase());
  if (options->new_sandbox) sandtable::enter_new_sandbox_game();
  if (options->load_save_name && !sandtable::enter_saved_sandbox_game(*options->load_save_name)) {
    std::fprintf(stderr, "sandtable: the save \"%s\" cannot be loaded\n", options->load_save_name->c_str());
    return 1;
  }
  // The world builds its teams from the army records when its scene enters, a frame later.
  if (options->no_teams) sandtable::GlobalArmyData::instance().army_data.clear();
  if (!options->dev_scene.empty()) {
    // Flushes after each record, so that a reader on a pipe sees it at once and not when the
    // buffer fills.
    const auto print_json = [](const engine::Dictionary& record) {
      std::printf("%s\n", variant_json::to_json(engine::Variant(record)).dump(2).c_str());
      std::fflush(stdout);
    };
    auto scene = sandtable::DevScenes::make(options->dev_scene, {.rain = options->rain, .print_record = print_json});
    if (!scene) {
      std::fprintf(stderr, "unknown developer scene: %s\nknown scenes:", options->dev_scene.c_str());
      for (const std::string& name : sandtable::DevScenes::names()) std::fprintf(stderr, " %s", name.c_str());
      std::fputs("\n", stderr);
      return 2;
    }
    tree.get_root()->add_child(std::move(scene));
  }
  sandtable::PressScript* press_script = nullptr;
  if (!options->presses.empty()) {
    auto script = std::make_unique<sandtable::PressScript>(options->presses);
    // Taken before the move: the tree owns the script from then on, and exit_code still has to ask
    // it for its result.
    press_script = script.get();
    tree.get_root()->add_child(std::move(script));
  }
  sandtable::WorldGoto* world_goto = nullptr;
  if (!options->go_to_location.empty()) {
    world_goto = static_cast<sandtable::WorldGoto*>(
        tree.get_root()->add_child(std::make_unique<sandtable::WorldGoto>(options->go_to_location)));
  }
  // A scripted press that found no target, or a walk to no location, fails the run, whatever was drawn.
  auto exit_code = [press_script, world_goto](int code) {
    // The walk is asked first, so its code is returned when a press failed too. Either one
    // replaces the code passed in, even a 1 for a screenshot that was not saved. The pointers are
    // captured by value, so both must be set before the lambda is made.
    if (world_goto && world_goto->has_failed()) return sandtable::WorldGoto::FAILED_EXIT_CODE;
    return press_script && press_script->has_failed() ? sandtable::PressScript::FAILED_EXIT_CODE : code;
  };
  sandtable::DevBattleScene* dev_battle = nullptr;
  if (!options->dev_battle_path.empty()) {
    auto battle = make_dev_battle(options->dev_battle_path);
    if (!battle) return 2;
    dev_battle = static_cast<sandtable::DevBattleScene*>(tree.get_root()->add_child(std::move(battle)));
  }
  // A frame count from the command line replaces the caller's default, 0 included; only a negative
  // one falls back to it. With --until-end the default is the longer battle limit, whichever
  // caller asks.
  const auto run_frames = [&](int default_frames) {
    if (options->until_end) {
      run_until_end(tree, *dev_battle, options->frames < 0 ? kUntilEndMaxFrames : options->frames);
    } else {
      engine::run_headless(tree, options->frames < 0 ? default_frames : options->frames);
    }
  };
  // These options bring their own screen or enter a game, so the start screen must not replace it.
  // --goto, --press and --no-teams do not count: by themselves they leave the start screen in
  // place.
  const bool developer_start = options->ui_showcase || options->new_sandbox || options->load_save_name ||
                               !options->dev_scene.empty() || !options->dev_battle_path.empty();
  // Tested first, so the look editor opens even when a developer start was asked for as well.
  if (options->new_character) {
    tree.change_scene_to(sandtable::FirstMenu02::with_look_editor());
  } else if (!developer_start) {
    tree.change_scene(sandtable::FirstMenu02::SCENE_PATH);
  }
  // Comes before the headless branch, so with both options the picture is still taken, after one
  // frame by default instead of 600.
  if (!options->screenshot_path.empty()) {
    engine::Engine::set_headless(true);
    run_frames(kScreenshotDefaultFrames);
    // Leaves before saving, so a failed press or walk writes no picture. The 0 never gets out, as
    // exit_code replaces it in this case.
    if ((press_script && press_script->has_failed()) || (world_goto && world_goto->has_failed())) return exit_code(0);
    return exit_code(engine::save_screenshot(tree, options->screenshot_path) ? 0 : 1);
  }
  if (options->headless) {
    engine::Engine::set_headless(true);
    run_frames(kHeadlessDefaultFrames);
    return exit_code(0);
  }
  // The frame count goes in as it is, with -1 for a run until quit; no default applies in a
  // window.
  return exit_code(engine::run_windowed(tree, {.title = "sandtable", .fit_picture = engine::Display::get_design_size()}, options->frames) ? 0 : 1);
}
