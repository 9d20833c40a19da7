/*
 * Maps the names of the developer scenes to functions that build them. Building and listing read
 * the same table, so one new entry makes a scene both listed and available. No scene is built
 * until its name is asked for, and each request gives a new node that the caller owns. The options
 * reach whichever maker runs, but only "forest" (the rain flag) and "look-editor" (the record
 * callback) use them.
 */
#include "game/dev/dev_scenes.h"

#include <functional>
#include <utility>

#include "game/dev/boat_dev_scene.h"
#include "game/dev/campaign_main_dev_scene.h"
#include "game/dev/campaign_setup_dev_scene.h"
#include "game/dev/forest_dev_scene.h"
#include "game/dev/meeting_dev_scene.h"
#include "game/dev/menu_dev_scenes.h"
#include "game/dev/siege_dev_scene.h"
#include "game/start/dev/battle_tool_dev_scene.h"
#include "game/start/dev/dev_movers.h"
#include "game/start/dev/goods_list.h"
#include "game/start/dev/boat_dev_scenes.h"
#include "game/start/dev/movement_dev_scenes.h"
#include "game/start/dev/new_character_dev_scene.h"
#include "game/start/dev/start_menu_dev_scene.h"
#include "game/start/dev/test_loop.h"

namespace sandtable::DevScenes {

namespace {

using Maker = std::function<std::unique_ptr<engine::Node>(const Options&)>;

const std::vector<std::pair<std::string, Maker>>& scenes() {
  // A local static is built at the first call and kept until the program ends, so the table does
  // not depend on the order in which globals of different files are set up. That lifetime also
  // makes it valid to return a reference.
  static const std::vector<std::pair<std::string, Maker>> list = {
      {"forest", [](const Options& options) { return std::make_unique<ForestDevScene>(options.rain); }},
      {"show-character", [](const Options&) { return std::make_unique<TestShowCharacter>(); }},
      {"battle-end", [](const Options&) { return std::make_unique<TestBattleEnd>(); }},
      {"siege", [](const Options&) { return std::make_unique<SiegeDevScene>(); }},
      {"boat", [](const Options&) { return std::make_unique<BoatDevScene>(); }},
      {"look-editor", [](const Options& options) { return std::make_unique<TestLookEditor>(options.print_record); }},
      {"goods-list", [](const Options&) { return std::make_unique<GoodsList>(); }},
      {"test-unit",
       [](const Options&) {
         // The unit needs a position after it is built, hence a named pointer here; the return
         // converts it to the node pointer that Maker promises.
         auto unit = std::make_unique<TestUnit>();
         unit->set_position({320, 180});
         return unit;
       }},
      {"ray-detect", [](const Options&) { return std::make_unique<RayDetectTest>(); }},
      {"test-nav", [](const Options&) { return std::make_unique<TestNav>("TestNav", std::make_unique<TestNavChar>()); }},
      {"mult-player-move", [](const Options&) { return std::make_unique<TestMultPlayerMove>(); }},
      {"test-char", [](const Options&) { return std::make_unique<TestNav>("TestCharScene", std::make_unique<TestChar>()); }},
      {"test-0002", [](const Options&) { return std::make_unique<Test0002>(); }},
      {"battle-tool", [](const Options&) { return std::make_unique<BattleToolTest>(); }},
      {"test-loop", [](const Options&) { return std::make_unique<TestLoop>(); }},
      {"boat-hull", [](const Options&) { return std::make_unique<BoatHullTest>(); }},
      {"boat-follower", [](const Options&) { return std::make_unique<BoatFollowerTest>(); }},
      {"start-menu", [](const Options&) { return std::make_unique<TestStartMenu>(); }},
      {"new-character", [](const Options&) { return std::make_unique<TestNewCharacter>(); }},
      {"campaign-setup", [](const Options&) { return std::make_unique<TestCampaignSetup>(); }},
      {"team-menu", [](const Options&) { return std::make_unique<TestTeamMenu>(); }},
      {"team-meet", [](const Options&) { return std::make_unique<TestTeamMeet>(); }},
      {"campaign-main", [](const Options&) { return std::make_unique<TestCampaignMain>(); }},
  };
  return list;
}

}  // namespace

std::unique_ptr<engine::Node> make(const std::string& name, const Options& options) {
  for (const auto& [scene_name, maker] : scenes()) {
    // The match is exact, so "boat" does not find "boat-hull". If two entries shared a name, the
    // first would win and the second could not be reached.
    if (scene_name == name) return maker(options);
  }
  return nullptr;
}

std::vector<std::string> names() {
  std::vector<std::string> list;
  // Names come in table order, not sorted, so moving an entry changes the order the caller sees.
  for (const auto& entry : scenes()) list.push_back(entry.first);
  return list;
}

}  // namespace sandtable::DevScenes
