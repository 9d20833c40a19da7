/*
 * Sets up a sandbox game, puts its world scene into the session's own tree and advances it by
 * fixed steps. Labels are kept by instance id, so the reports can name a team without storing
 * anything on it.
 */
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_library.h"
#include "game/state/global_common_data.h"
#include "game/new_sandbox_game.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;

const char* identity_name(int64_t identity) {
  static const char* const kNames[] = {"ROBBER", "VILLAGER", "VAGRANT"};
  return identity >= 0 && identity < 3 ? kNames[identity] : "UNKNOWN";
}

}  // namespace

Session::Session(uint64_t seed) {
  // The pictures lie in the build folder's resource/, one above this tool.
  engine::Resources::use_parent_resources_if_missing();
  // Seeded before the game is prepared, so draws from the global generator during setup follow
  // from the seed.
  engine::global_random().set_seed(seed);
  sandtable::prepare_new_sandbox_game();
  sandtable::GlobalCommonData::instance().is_big_world_operation = true;
  world_ = tree_.get_root()->add_child(engine::instance_scene_as<sandtable::WorldScene>(sandtable::WorldScene::SCENE_PATH));
  world_->game_start();
  for (engine::Node* node : world_->get_team_list_node()->get_children()) {
    if (const auto* team = dynamic_cast<const sandtable::WSTeamUnit*>(node)) label(*team);
  }
}

void Session::label(const sandtable::WSTeamUnit& team) {
  // One counter serves all identities, so labels run like ROBBER#0, VILLAGER#1, ROBBER#2.
  // Labelling a team again replaces its label and uses up another number.
  labels_[team.get_instance_id()] = std::string(identity_name(team.army_identity)) + "#" + std::to_string(next_label_number_++);
}

double Session::get_seconds() const { return static_cast<double>(steps_) * kStepSeconds; }

std::string Session::label_of(const sandtable::WSTeamUnit& team) const {
  const auto found = labels_.find(team.get_instance_id());
  return found == labels_.end() ? std::string("?") : found->second;
}

void Session::step() {
  tree_.advance_frame(kStepSeconds);
  ++steps_;
}

}  // namespace worldsim
