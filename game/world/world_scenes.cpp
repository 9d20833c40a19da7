/*
 * Fills the engine's registries for the world part of the game: methods that are looked up by name
 * go into the ClassDB, and each class then registers its own scene.
 */
#include "game/world/world_scenes.h"

#include "engine/core/class_db.h"
#include "game/world/build_annex.h"
#include "game/world/build_num_icon.h"
#include "game/world/main_world.h"
#include "game/world/unit_count_icon.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

void register_world_scenes() {
  // The static local runs the lambda on the first call only, so repeated calls cannot register
  // anything twice.
  static const bool registered = [] {
    engine::ClassDB& db = engine::ClassDB::instance();
    db.add_method("into_night", &WorldScene::into_night);
    db.add_method("into_day", &WorldScene::into_day);
    db.add_method("update_build_light", &WorldScene::update_build_light);
    WSTeamUnit::register_methods();
    WorldScene::register_scene();
    MainWorld::register_scene();
    WSTeamUnitArmy::register_scene();
    WSTeamUnitPlayer::register_scene();
    UnitCountIcon::register_scene();
    BuildAnnex::register_scene();
    BuildNumIcon::register_scene();
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
