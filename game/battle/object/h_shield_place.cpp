/*
 * Plants a shield that flyers wear down and that stops the armed ones. Each flyer entering the
 * hurt box takes its attack off the "e_hp" of the shield record; at zero or less the shield
 * breaks. Breaking and taking back both clear is_alive and play "disappear", whose last key frees
 * the node. init_data has to supply the record first, since a missing "e_hp" reads as 0 and the
 * first hit would then break the shield.
 */
#include "game/battle/object/h_shield_place.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/object/parabola_flyer_adhere.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/hurt_effect.h"

namespace sandtable {

namespace {

constexpr int kPictureFrames = 3;
constexpr double kShowSeconds = 0.3;
constexpr double kDisappearSeconds = 0.5;
constexpr engine::Vector2 kHurtBoxExtents{10.0, 12.0};
constexpr engine::Vector2 kBreakEffectOffset{0.0, -12.0};

}  // namespace

void HShieldPlace::register_scene() {
  // The "disappear" animation calls _delete by this name, so the two strings must match.
  engine::ClassDB::instance().add_method("_delete", &HShieldPlace::_delete);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<HShieldPlace>(); });
}

HShieldPlace::HShieldPlace() : Node2D("HShieldPlace") {
  h_shield_pic_node = create_child<engine::Sprite>();
  h_shield_pic_node->set_name("HShieldPic");
  h_shield_pic_node->set_texture_path(TEXTURE_PATH);
  h_shield_pic_node->set_hframes(kPictureFrames);
  h_shield_pic_node->set_frame(FRAME_FACING_DOWN);
  h_shield_pic_node->set_offset({0.0, -12.0});
  body_node = create_child<engine::Node2D>("Body");
  hurt_effect_list_node = create_child<engine::Node2D>("HurtEffectList");

  hurt_box_node = create_child<engine::Area2D>("HurtBox");
  hurt_box_node->set_collision_layer(BattleCollisionLayers::FLYER_TARGET);
  hurt_box_node->set_collision_mask(0);
  auto box = std::make_shared<engine::RectangleShape2D>();
  box->set_extents(kHurtBoxExtents);
  // Extents are half sizes: the box is 20 wide and 24 high, and raising it by 12 makes it span y
  // -24 to 0, with its foot on the node's origin.
  hurt_box_node->create_child<engine::CollisionShape2D>("CollisionShape2D", box)->set_position({0.0, -kHurtBoxExtents.y});
  hurt_box_node->area_entered.connect(this, &HShieldPlace::_on_HurtBox_area_entered);

  animation_player_node = create_child<engine::AnimationPlayer>();
  engine::AnimationBuilder show(kShowSeconds);
  show.property(".", "modulate", {{0.0, engine::Color(1, 1, 1, 0)}, {kShowSeconds, engine::Color(1, 1, 1, 1)}});
  animation_player_node->add_animation("show", show.build());
  engine::AnimationBuilder disappear(kDisappearSeconds);
  disappear.property(".", "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {kDisappearSeconds, engine::Color(1, 1, 1, 0)}});
  disappear.call(".", kDisappearSeconds, "_delete");
  animation_player_node->add_animation("disappear", disappear.build());
}

void HShieldPlace::init_data(engine::Dictionary shield_json, engine::Vector2 facing) {
  b_shield_json = shield_json;
  // A level facing counts as down: (-1, 0) shows FRAME_FACING_DOWN, mirrored.
  h_shield_pic_node->set_frame(facing.y >= 0.0 ? FRAME_FACING_DOWN : FRAME_FACING_UP);
  h_shield_pic_node->set_flip_h(facing.x < 0.0);
}

void HShieldPlace::place_finish() { animation_player_node->play("show"); }

void HShieldPlace::take_back() {
  // Cleared before the fade, so flyers arriving during the half second of "disappear" neither wear
  // the record nor get stopped. The record keeps the "e_hp" that was left.
  is_alive = false;
  animation_player_node->play("disappear");
}

double HShieldPlace::get_e_hp() const { return b_shield_json.get("e_hp", 0).as_float(); }

void HShieldPlace::_on_HurtBox_area_entered(engine::Area2D* area) {
  ParabolaFlyer02* flyer = flyer_of_area(area);
  if (!is_alive || !flyer) return;
  // Worn in place, keeping the record's number type.
  const engine::Variant e_hp = b_shield_json.get("e_hp", 0);
  if (e_hp.is_int()) {
    b_shield_json["e_hp"] = e_hp.as_int() - flyer->atk;
  } else {
    b_shield_json["e_hp"] = e_hp.as_float() - static_cast<double>(flyer->atk);
  }
  // The flyer that breaks the shield still goes through the steps below, so it can be stopped by
  // its own breaking hit.
  if (get_e_hp() <= 0.0) shield_break();
  if (!flyer->is_check_hit()) return;
  // Only a flyer that checks hits spends penetration here. With a count of 2 it drops to 1 and
  // flies on; with 1 it reaches 0 and sticks or disappears.
  flyer->penetrate_count -= 1;
  if (flyer->penetrate_count > 0) return;
  if (flyer->need_adhere) {
    ParabolaFlyerAdhere::stick(*flyer, *body_node);
  } else {
    flyer->stop_fly(-1);
    flyer->disappear();
  }
}

void HShieldPlace::shield_break() {
  is_alive = false;
  animation_player_node->play("disappear");
  if (!BattleCosmetics::enabled()) return;
  auto* effect = hurt_effect_list_node->add_child(engine::instance_scene_as<HurtEffect>(HurtEffect::SCENE_PATH));
  // Placed after add_child, because a global position depends on the parent. The effect hangs
  // under the shield and is freed with it.
  effect->set_global_position(get_global_position() + kBreakEffectOffset);
  effect->play_shield_break();
}

}  // namespace sandtable
