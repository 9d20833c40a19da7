/*
 * Brings the game into a known state before saved data is loaded into it. The one-time steps run
 * in the initialisers of function-local statics, so later calls skip them, while reset_game_state
 * does its work on each call and belongs before each input.
 */
#include "fuzz/support/game_fixture.h"

#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/scene/engine_settings.h"
#include "game/start_up_preparation.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/global_location_data.h"
#include "game/state/global_player_data.h"
#include "game/state/global_user_setting.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace fuzz_support {

using namespace sandtable;

void prepare_game() {
  static const bool prepared = [] {
    CataloguePreparation::run();
    return true;
  }();
  (void)prepared;
}

void prepare_scenes() {
  static const bool prepared = [] {
    prepare_game();
    engine::Engine::set_headless(true);
    engine::register_builtin_properties();
    StartUpPreparation::register_scenes();
    return true;
  }();
  (void)prepared;
}

void reset_game_state() {
  GlobalCommonData::instance().reset();
  GlobalPlayerData::instance().reset();
  GlobalArmyData::instance().reset();
  // The roster goes in after the army data's reset, together with the function that adds a hero.
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  GlobalLocationData::instance().clear_data();
  GlobalUserSetting::instance().reset();
  // Fixed seeds make the same input draw the same random numbers on each run.
  engine::global_random().set_seed(20240601);
  CommonUtils::cosmetic_random().set_seed(7);
  MessageListInterface::install(nullptr);
}

// The result holds pointers to these members and a callback holding `this`, so this object must
// stay in place and outlive its use.
CampaignFileState CampaignMembers::file_state() {
  return {&level_max, &cm_hero_list, &cm_level_data, [this] {
            for (const engine::Variant& hero : cm_hero_list) HeroUtils::add_hero_data(hero.as_dictionary());
          }};
}

}  // namespace fuzz_support
