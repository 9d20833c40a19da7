/*
 * Gives the player's, the enemy's and the friendly side a thin unit class each over BSTeamUnit,
 * and registers these classes with the scenes and methods they rely on. The data is marked with
 * the side before the shared init_data runs, and each class then routes its unit_die signal to its
 * own handler of the battle scene. Finished tasks are reported with the side's group value. The
 * player's class also forwards hero damage and supplies the soldier's shortcut. Registration has
 * to come before units are created by scene path, and repeating it has no effect.
 */
#include "game/battle/object/battle_object_scenes.h"
#include "game/battle/unit/bs_team_unit_variants.h"

#include "engine/core/class_db.h"
#include "engine/scene/scene_library.h"
#include "game/battle/unit/battle_scene_node.h"
#include "game/battle/unit/damage_num_show_effect.h"
#include "game/battle/unit/hero_tag.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/hurt_effect.h"
#include "game/state/common_utils.h"
#include "game/state/global_user_setting.h"

namespace sandtable {

namespace {

namespace Group = UnitConstant::GROUP_TYPE_ENUM;

// Each side's death handler of the battle scene, taking the four values.
template <void (BattleSceneNode::*Handler)(const engine::String&, const engine::Variant&, int64_t, int64_t)>
void connect_unit_die(BSTeamUnit& unit, BattleSceneNode& battle_scene) {
  // The handler is a template argument, so each side gets its own function with no lookup at run
  // time. The lambda holds the scene by reference and does not keep it alive.
  auto handler = [&battle_scene](engine::String team_id, engine::Variant side, int64_t capability, int64_t shortcut) {
    (battle_scene.*Handler)(team_id, side, capability, shortcut);
  };
  // A scene that is a node ends the connection when it is freed.
  if (const auto* receiver = dynamic_cast<const engine::Object*>(&battle_scene)) {
    unit.unit_die.connect(*receiver, handler);
  } else {
    // With no receiver object to tie it to, this connection does not end with the scene, so the
    // scene must outlive the unit's signals.
    unit.unit_die.connect(handler);
  }
}

}  // namespace

BSTeamUnitPlayer::BSTeamUnitPlayer() : BSTeamUnit("BSTeamUnitPlayer") {
  add_to_group(std::string(UnitConstant::UNIT_GROUP_PLAYER));
}

bool BSTeamUnitPlayer::init_data_overwrite(engine::Dictionary data_json, bool is_horse_down) {
  // Must come before init_data, which is handed the same dictionary and so finds the side already
  // entered.
  set_side(Group::PLAYER, data_json);
  return init_data(data_json, is_horse_down);
}

void BSTeamUnitPlayer::connect_sign_to_battle_scene(BattleSceneNode& battle_scene) {
  connect_unit_die<&BattleSceneNode::player_unit_die>(*this, battle_scene);
  hero_hurt_sign2.connect(
      [&battle_scene](engine::String hero_uid, double current_hp) { battle_scene.my_hero_hurt(hero_uid, current_hp); });
}

// The player's side turns the hook into a signal, which connect_sign_to_battle_scene leads to
// my_hero_hurt.
void BSTeamUnitPlayer::_hero_hurt(const engine::String& hero_uid, double current_hp) {
  hero_hurt_sign2.emit(hero_uid, current_hp);
}

void BSTeamUnitPlayer::_task_finish_sign() {
  // Cleared before the signal goes out, so a listener already finds the unit without a task, and
  // _die, which asks has_task first, does not report the same task twice.
  has_task = false;
  task_finish_sign.emit(Group::PLAYER, boat_index);
}

// Goes out as the last value of unit_die; the lookup is by the unit's uid in the player's own
// settings.
int64_t BSTeamUnitPlayer::_get_shortcut() const { return GlobalUserSetting::instance().get_soldier_shortcut(get_uid()); }

BSTeamUnitEnemy::BSTeamUnitEnemy() : BSTeamUnit("BSTeamUnitEnemy") {
  add_to_group(std::string(UnitConstant::UNIT_GROUP_ENEMY));
}

bool BSTeamUnitEnemy::init_data_overwrite(engine::Dictionary data_json, bool is_horse_down) {
  set_side(Group::ENEMY, data_json);
  return init_data(data_json, is_horse_down);
}

void BSTeamUnitEnemy::connect_sign_to_battle_scene(BattleSceneNode& battle_scene) {
  connect_unit_die<&BattleSceneNode::enemy_unit_die>(*this, battle_scene);
}

void BSTeamUnitEnemy::_task_finish_sign() {
  has_task = false;
  task_finish_sign.emit(Group::ENEMY, boat_index);
}

// Joins no unit group, unlike the other two classes, so a call on the player or enemy group does
// not reach teammates through this constructor.
BSTeamUnitTeammate::BSTeamUnitTeammate() : BSTeamUnit("BSTeamUnitTeammate") {}

bool BSTeamUnitTeammate::init_data_overwrite(engine::Dictionary data_json, bool is_horse_down) {
  set_side(Group::FRIEND, data_json);
  return init_data(data_json, is_horse_down);
}

void BSTeamUnitTeammate::connect_sign_to_battle_scene(BattleSceneNode& battle_scene) {
  connect_unit_die<&BattleSceneNode::teammate_unit_die>(*this, battle_scene);
}

void BSTeamUnitTeammate::_task_finish_sign() {
  has_task = false;
  task_finish_sign.emit(Group::FRIEND, boat_index);
}

void register_battle_unit_scenes() {
  // A local static is initialised once, even with several threads, so later calls skip the whole
  // block.
  static const bool registered = [] {
    engine::SceneLibrary& library = engine::SceneLibrary::instance();
    // The library is given a factory rather than a finished unit, and each call of it builds a
    // fresh one owned by the caller.
    library.register_scene(BSTeamUnitPlayer::SCENE_PATH, [] { return std::make_unique<BSTeamUnitPlayer>(); });
    library.register_scene(BSTeamUnitEnemy::SCENE_PATH, [] { return std::make_unique<BSTeamUnitEnemy>(); });
    library.register_scene(BSTeamUnitTeammate::SCENE_PATH, [] { return std::make_unique<BSTeamUnitTeammate>(); });
    BSTeamUnit::register_lance_shield_and_sound_methods();
    HurtBox::register_scene();
    // Before any unit builds its animations, which call these by name.
    BSTeamUnit::register_strike_methods();
    HurtEffect::register_scene();
    DamageNumShowEffect::register_scene();
    HeroTag::register_scene();
    engine::ClassDB::instance().add_method("_change_flyer_adhere_body_node_position",
                                           &BSTeamUnit::_change_flyer_adhere_body_node_position);
    // Units make flyers, stuck copies and shields by path.
    register_battle_object_scenes();
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
