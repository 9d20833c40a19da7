#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/dev/press_script.h"

namespace sandtable {

// What the command line asks of this run.
struct LaunchOptions {
  bool headless = false;
  int frames = -1;  // -1: run until quit
  std::string screenshot_path;
  bool show_help = false;
  // Developer check of the UI toolkit: a sample screen instead of the game.
  bool ui_showcase = false;
  // Developer shortcuts past the start screen: a new sandbox game, or a sandbox save by name.
  bool new_sandbox = false;
  // The start screen on the look editor of a new sandbox character.
  bool new_character = false;
  // Set by --load, even to an empty name, which loads nothing and so ends the run.
  std::optional<std::string> load_save_name;
  // With either of those: the player's team walks to this location (--goto LOCATION).
  std::string go_to_location;
  // With either of those: the world map has none of the other teams (--no-teams), so that a
  // walk meets nobody on the way.
  bool no_teams = false;
  // Developer scene by name (--dev-scene NAME), and its rain switch (--rain).
  std::string dev_scene;
  bool rain = false;
  // Scripted taps (--press NODE_PATH[@FRAME], repeatable), in order.
  std::vector<ScriptedPress> presses;
  // A recorded battle to fight in the window (--dev-battle FILE.json), and its seed (--seed N).
  std::string dev_battle_path;
  std::optional<uint64_t> seed;
  // With --dev-battle and no window: run until the end page opens (--until-end).
  bool until_end = false;
};

// Null, with the reason in `error`, when the arguments make no sense.
std::optional<LaunchOptions> parse_launch_options(const std::vector<std::string>& args, std::string& error);
const char* launch_usage();

}  // namespace sandtable
