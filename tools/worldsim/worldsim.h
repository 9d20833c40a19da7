#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene_tree.h"

namespace sandtable {
class Location;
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
  // The modes that replace the walk and table run.
  std::optional<int64_t> economy_passes;
  std::optional<double> ai_seconds;
  bool annex = false;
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
  // Gives a team made after the start its label.
  void label(const sandtable::WSTeamUnit& team);
  void step();

 private:
  engine::SceneTree tree_;
  sandtable::WorldScene* world_ = nullptr;
  std::map<uint64_t, std::string> labels_;
  int64_t next_label_number_ = 0;
  uint64_t steps_ = 0;
};

// One source per mode.
void apply_wound(Session& session, double percent);
void order_walk(Session& session, engine::Vector2 target);
bool order_go_to(Session& session, const std::string& location_name);
// Puts the player's team where no AI team comes, saying where.
void move_player_out_of_reach(Session& session);
void run_economy(Session& session, int64_t passes);
void run_ai(Session& session, double seconds);
void run_annex(Session& session);

// "P 1005 D 1001 A 1300 E 1360 H 103"
std::string economy_text(const sandtable::Location& location);
// The locations that run an economy, in tree order.
std::vector<sandtable::Location*> economy_locations(Session& session);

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
