// The projectile side of a battle unit: its shot, and what a projectile does on reaching it.
#include <memory>

#include "engine/scene/scene_library.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/object/parabola_flyer_adhere.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hurt_box.h"

namespace sandtable {

namespace Living = UnitConstant::LIVING_STATUS_ENUM;

// The shooter aims at this point, the hurt box's global position, rather than at the unit's
// origin.
engine::Vector2 BSTeamUnit::get_flyer_hurt_position() const { return hurt_box_node->get_global_position(); }

void BSTeamUnit::_shot_parabola_flyer02(engine::Vector2 start_position, double attack) {
  auto* target = dynamic_cast<BSTeamUnit*>(attack_target.get());
  engine::Node* layer = get_parent();
  // Without a battle unit as target, or a parent to hold the flyer, no shot is made.
  if (!target || !layer) return;
  // The flyer becomes a sibling of the shooter, so it does not move along with it.
  auto* flyer = layer->add_child(engine::instance_scene_as<ParabolaFlyer02>(ParabolaFlyer02::SCENE_PATH));
  const engine::Dictionary& flyer_attr = values->flyer_attr_dic;
  // Angle, speed and spread are overridden only where the weapon or unit sets them; otherwise the
  // flyer keeps its own. All of it is settled before start().
  if (flyer_attr.has("fly_radian")) flyer->update_fly_radian(flyer_attr.get("fly_radian").as_float());
  if (flyer_attr.has("fly_speed")) flyer->update_speed(flyer_attr.get("fly_speed").as_float());
  if (remote_shoot_accuracy_ratio != 1.0) flyer->update_precision_vector_scope(remote_shoot_accuracy_ratio);
  flyer->init_data(start_position, target->get_flyer_hurt_position(), attack, values->enemy_group_type,
                   target->walk_vector, values->need_adhere, values->crit_prob, values->crit_atk_ratio,
                   values->main_weapon.get("uid", "").as_string());
  flyer->set_origin_node(this);
  flyer->start();
}

void BSTeamUnit::_on_HurtBox_area_entered(engine::Area2D* area) {
  ParabolaFlyer02* flyer = flyer_of_area(area);
  if (!flyer || living_status != Living::LIVING || !flyer->is_check_hit()) return;
  if (!UnitConfig::FLYER_FRIEND_DAMAGE_SWITCH && !flyer->is_target_group_type(get_group_type())) return;
  // Each unit struck uses up one penetration. A flyer with 2 goes on after the first unit and ends
  // at the second.
  flyer->penetrate_count -= 1;
  hurt_by_flyer(flyer->get_hit());
  // Applied even when the hit has just killed the unit.
  knock_back(flyer->get_knockback_vector());
  if (flyer->penetrate_count > 0) return;
  flyer->update_damage_check(false);
  if (flyer->need_adhere) {
    _handle_flyer_adhere_soldier(*flyer);
  } else {
    flyer->stop_fly(-1);
    flyer->disappear();
  }
}

void BSTeamUnit::_handle_flyer_adhere_soldier(ParabolaFlyer02& flyer) {
  // With cosmetics off no stuck copy is made, but the flyer must still be freed here, because this
  // branch skips disappear().
  if (!BattleCosmetics::enabled()) {
    flyer.queue_free();
    return;
  }
  ParabolaFlyerAdhere* copy = ParabolaFlyerAdhere::stick(flyer, *flyer_adhere_body_node);
  if (direction == UnitConstant::DIRECTION_ENUM::LEFT) copy->handle_unit_back_hit_case();
}

void BSTeamUnit::_change_flyer_adhere_body_node_position(double x, double y, double degrees) {
  // The poses face right; a left-facing body is drawn mirrored, and so is the way it moves.
  const double side = direction == UnitConstant::DIRECTION_ENUM::LEFT ? -1.0 : 1.0;
  // Only x and the angle change sign; height is the same for both sides. A pose of (3, -5) at 10
  // degrees becomes (-3, -5) at -10 degrees when facing left.
  flyer_adhere_body_node->set_position({side * x, y});
  flyer_adhere_body_node->set_rotation_degrees(side * degrees);
}

}  // namespace sandtable
