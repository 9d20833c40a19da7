#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// A screen and its route: how the game is started, the controls pressed in order (a world
// team's node path points at the team), and the path suffix of what then shows: a screen, a
// control, the scene's root, a label that gains its text or a notice. Each press and the
// screen may take up to `wait`.
struct Route {
  std::string name;
  // The class of the screen the route opens.
  std::string screen;
  std::vector<std::string> args;
  std::vector<std::string> presses;
  std::string shows;
  std::chrono::seconds wait{10};
};

inline void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

// Every screen the game has, each with its route.
std::vector<Route> screen_routes();

// Each developer scene's name and the root node it puts under the tree.
struct DeveloperScene {
  std::string name;
  std::string root;
};
std::vector<DeveloperScene> developer_scenes();

}  // namespace e2e
