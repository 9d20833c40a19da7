#include "game/battle/object/battle_object_scenes.h"

#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/object/parabola_flyer_adhere.h"

namespace sandtable {

void register_battle_object_scenes() {
  static const bool registered = [] {
    ParabolaFlyer02::register_scene();
    ParabolaFlyerAdhere::register_scene();
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
