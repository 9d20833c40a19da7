/*
 * Sets up the engine's properties, the scenes and the catalogues, then the hero roster and the
 * player's data, and starts the new game last, once all of these are in place.
 */
#include "game/new_sandbox_game.h"

#include "engine/animation/builtin_properties.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace sandtable {

void prepare_new_sandbox_game() {
  engine::register_builtin_properties();
  StartUpPreparation::register_scenes();
  CataloguePreparation::run();
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  // A deep copy, so changes to the player's data during the game do not reach the shared default
  // character.
  GlobalPlayerData::instance().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  GlobalDataUtils::init_data_new_game();
}

}  // namespace sandtable
