#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/scene/scene_library.h"
#include "game/state/global_army_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/start_up_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/world/world_scene.h"
#include "game/world/world_scenes.h"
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
  engine::register_builtin_properties();
  sandtable::register_world_scenes();
  engine::global_random().set_seed(seed);
  sandtable::StartUpPreparation::prepare_catalogues();
  sandtable::GlobalArmyData::instance().set_hero_roster(sandtable::InitHeroConstants::HERO_LIST(),
                                                        sandtable::HeroUtils::add_hero_data);
  sandtable::GlobalPlayerData::instance().new_player_data =
      sandtable::InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  sandtable::GlobalDataUtils::init_data_new_game();

  world_ = tree_.get_root()->add_child(engine::instance_scene_as<sandtable::WorldScene>(sandtable::WorldScene::SCENE_PATH));
  world_->game_start();
  int64_t number = 0;
  for (engine::Node* node : world_->get_team_list_node()->get_children()) {
    if (const auto* team = dynamic_cast<const sandtable::WSTeamUnit*>(node)) {
      labels_[team->get_instance_id()] = std::string(identity_name(team->army_identity)) + "#" + std::to_string(number++);
    }
  }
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
