#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "tools/battlesim/skirmish_field.h"

namespace sandtable {
class BattleScene;
}

namespace battlesim {

inline constexpr double kStepSeconds = 1.0 / 60.0;

struct WalkOptions {
  uint64_t seed = 1;
  std::vector<std::string> units{"wild_soldier_0001", "wild_soldier_0004"};
  engine::Vector2 to{720, 240};
  bool rain = false;
  bool night = false;
  bool nav = true;
  std::string screenshot;
};


struct DuelOptions {
  uint64_t seed = 1;
  std::string first;
  std::string second;
  double distance = 300;
  bool rain = false;
  bool night = false;
  bool cosmetic = true;
};

struct SkirmishOptions {
  uint64_t seed = 1;
  int per_side = 50;
  std::vector<std::string> mix;  // empty: the standard mix
  bool quiet = false;
  bool cosmetic = true;
  int max_steps = 7200;
};

// A headless battlefield: the registries, the unit scenes and a tree stepped at 60 Hz.
class Session {
 public:
  explicit Session(uint64_t seed);

  engine::SceneTree& tree() { return tree_; }
  // The battle's map size and weather, as a battle scene sets them up.
  void set_field(engine::Vector2 size, bool rain, bool night);
  int64_t step_count() const { return steps_; }
  void step();
  // A unit of that side from a soldier kind or a hero uid, placed at the position; null with an
  // error print when the uid names neither.
  sandtable::BSTeamUnit* add_unit(const std::string& uid, engine::Vector2 position, Side side = Side::PLAYER);
  // "#3 wild_soldier_0001" for the third unit added.
  std::string label_of(const sandtable::BSTeamUnit& unit) const;
  // Prints every state change of the unit from now on.
  void watch_states(sandtable::BSTeamUnit& unit);

 private:
  engine::SceneTree tree_;
  int64_t steps_ = 0;
  std::unordered_map<const sandtable::BSTeamUnit*, size_t> units_;
};

const char* status_name(int64_t status);
int run_walk(const WalkOptions& options);
int run_crew(uint64_t seed);
int run_duel(const DuelOptions& options);

int run_skirmish(const SkirmishOptions& options);
// The arguments after "battle".
int run_battle(int argc, char** argv);
// The arguments after "campaign".
int run_campaign(int argc, char** argv);
// Presses the shown end page's button and, on the trophy page, takes every trophy; the
// trophies taken.
engine::Array finish_end_page(sandtable::BattleScene& scene);

}  // namespace battlesim
