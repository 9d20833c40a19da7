#include "game/dev/dev_scenes.h"

#include <functional>
#include <utility>

#include "game/dev/boat_dev_scene.h"
#include "game/dev/forest_dev_scene.h"
#include "game/dev/menu_dev_scenes.h"
#include "game/dev/siege_dev_scene.h"

namespace sandtable::DevScenes {

namespace {

using Maker = std::function<std::unique_ptr<engine::Node>(const Options&)>;

const std::vector<std::pair<std::string, Maker>>& scenes() {
  static const std::vector<std::pair<std::string, Maker>> list = {
      {"forest", [](const Options& options) { return std::make_unique<ForestDevScene>(options.rain); }},
      {"show-character", [](const Options&) { return std::make_unique<TestShowCharacter>(); }},
      {"battle-end", [](const Options&) { return std::make_unique<TestBattleEnd>(); }},
      {"siege", [](const Options&) { return std::make_unique<SiegeDevScene>(); }},
      {"boat", [](const Options&) { return std::make_unique<BoatDevScene>(); }},
      {"look-editor", [](const Options& options) { return std::make_unique<TestLookEditor>(options.print_record); }},
  };
  return list;
}

}  // namespace

std::unique_ptr<engine::Node> make(const std::string& name, const Options& options) {
  for (const auto& [scene_name, maker] : scenes()) {
    if (scene_name == name) return maker(options);
  }
  return nullptr;
}

std::vector<std::string> names() {
  std::vector<std::string> list;
  for (const auto& entry : scenes()) list.push_back(entry.first);
  return list;
}

}  // namespace sandtable::DevScenes
