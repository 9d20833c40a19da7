/*
 * Runs the register_scene functions of the listed battlefield objects a single time per program
 * run.
 */
#include "game/battle/object/battle_object_scenes.h"

#include "game/battle/object/ballista0001.h"
#include "game/battle/object/battering_ram.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/battle/object/bs_map_forest200001.h"
#include "game/battle/object/bs_map_siege_dev.h"
#include "game/battle/object/catapult.h"
#include "game/battle/object/catapult_flyer.h"
#include "game/battle/object/fire_lock_shoot_effect.h"
#include "game/battle/object/h_shield_place.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/object/parabola_flyer_adhere.h"

namespace sandtable {

void register_battle_object_scenes() {
  // A static local is initialised on the first call only, so later calls skip the whole list, and
  // the language makes a call from another thread wait until it is done. A new object type needs
  // its include above and its call in this list.
  static const bool registered = [] {
    ParabolaFlyer02::register_scene();
    ParabolaFlyerAdhere::register_scene();
    FireLockShootEffect::register_scene();
    CatapultFlyer::register_scene();
    HShieldPlace::register_scene();
    BSMapForest200001::register_scene();
    Ballista0001::register_scene();
    BSCityWallDoor::register_scene();
    BatteringRam::register_scene();
    Catapult::register_scene();
    BSMapSiegeDev::register_scene();
    BSBoat0001::register_scene();
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
