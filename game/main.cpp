#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/engine_settings.h"
#include "engine/scene/main_loop.h"
#include "engine/scene/scene_tree.h"
#include "game/launch_options.h"

int main(int argc, char** argv) {
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto options = sandtable::parse_launch_options(args, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), sandtable::launch_usage());
    return 2;
  }
  if (options->show_help) {
    std::fputs(sandtable::launch_usage(), stdout);
    return 0;
  }
  if (!options->screenshot_path.empty()) {
    std::fputs("sandtable: screenshots need the drawing layer, which this build does not have yet\n", stderr);
    return 1;
  }
  engine::SceneTree tree;
  if (!options->headless) std::puts("sandtable: no window in this build yet; running headless");
  engine::Engine::set_headless(true);
  engine::run_headless(tree, options->frames < 0 ? 600 : options->frames);
  return 0;
}
