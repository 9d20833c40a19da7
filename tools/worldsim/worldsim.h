#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene_tree.h"

namespace sandtable {
class WorldScene;
class WSTeamUnit;
}  // namespace sandtable

namespace worldsim {

struct Options {
  std::optional<engine::Vector2> walk;
  std::optional<std::string> go_to;
  std::optional<double> wound_percent;
  uint64_t seed = 1;
  double seconds = 30.0;
  double every = 5.0;
};

// Fills the options from the command line; false (with the reason on stderr) when it cannot.
bool parse_options(int argc, char** argv, Options& options);

// A seeded sandbox game on a headless world scene, stepped at 60 Hz.
class Session {
 public:
  explicit Session(uint64_t seed);
  sandtable::WorldScene& world() const { return *world_; }
  engine::SceneTree& tree() { return tree_; }
  double get_seconds() const;
  // A stable label: identity and creation number.
  std::string label_of(const sandtable::WSTeamUnit& team) const;
  void step();

 private:
  engine::SceneTree tree_;
  sandtable::WorldScene* world_ = nullptr;
  std::map<uint64_t, std::string> labels_;
  uint64_t steps_ = 0;
};

// One source per mode.
void apply_wound(Session& session, double percent);
void order_walk(Session& session, engine::Vector2 target);
bool order_go_to(Session& session, const std::string& location_name);

// Prints the events as they come and the periodic table. Its connections end with it.
class Report : public engine::Object {
 public:
  explicit Report(Session& session);
  void every_step();
  void print_table();
  void print_path(const sandtable::WSTeamUnit& team);

 private:
  void watch_team(sandtable::WSTeamUnit& team);
  Session& session_;
  int64_t last_phase_ = -1;
};

}  // namespace worldsim
