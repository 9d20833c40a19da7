/*
 * Runs the catapult as a state machine moved on by physics ticks and animation callbacks. With a
 * target and stones left, a tick takes IDLE to SHEER, which turns the arrow icon until it nearly
 * points at the target; SHEER leads to SHOOT when a stone is loaded and to KRELOAD when not. Both
 * end in IDLE, so a throw and a reload each have their own aiming pass before them. The "shoot"
 * animation releases the stone part way through and its finish ends the throw, while the "kreload"
 * animation calls its own end method.
 */
#include "game/battle/object/catapult.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "game/battle/object/catapult_flyer.h"
#include "game/battle/object/crewed_machine.h"
#include "game/battle/object/machine_sprite.h"
#include "game/battle/object/object_animations.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace CatapultConstants {

// Indexes the table by the enum's value, so the names must stay in the order of
// `ACTION_STATUS_ENUM`: KRELOAD is 2 and gives the third entry.
const char* status_name(ACTION_STATUS_ENUM::Value status) {
  static constexpr const char* kNames[] = {"IDLE", "SHEER", "KRELOAD", "SHOOT"};
  return kNames[status];
}

}  // namespace CatapultConstants

namespace {

namespace State = CatapultConstants::ACTION_STATUS_ENUM;

constexpr const char* kPictures = "resource/bs/machine/catapult/";
constexpr int kArmFrames = 6;
constexpr engine::Vector2 kReadyPosition{200.0, 500.0};
constexpr double kStoneHeightFactor = 1.2;
constexpr double kStoneSpeed = 4.0;

}  // namespace

// The animations call these two methods by name, so the strings must match those in
// `build_animations`.
void Catapult::register_scene() {
  engine::ClassDB& methods = engine::ClassDB::instance();
  methods.add_method("_shoot", &Catapult::_shoot);
  methods.add_method("_kreload_finish", &Catapult::_kreload_finish);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<Catapult>(); });
}

Catapult::Catapult() : KinematicBody2D("Catapult") {
  set_collision_layer(BattleCollisionLayers::UNIT_BODY);
  set_collision_mask(BattleCollisionLayers::UNIT_BODY_MASK);
  auto body = std::make_shared<engine::RectangleShape2D>();
  body->set_extents({40.0, 10.0});
  create_child<engine::CollisionShape2D>("CollisionShape2D", body);

  select_effect_node = add_machine_sprite(*this, "SelectEffect", MachineLook::SELECT_EFFECT_PATH, {0.0, 0.0});
  select_effect_node->set_visible(false);
  add_machine_sprite(*this, "Body", std::string(kPictures) + "body.png", {0.0, -22.0});
  auto* arm = add_machine_sprite(*this, "Arm", std::string(kPictures) + "arm.png", {0.0, -22.0});
  arm->set_hframes(kArmFrames);
  shoot_begin_point_node = create_child<engine::Node2D>("ShootBeginPoint");
  shoot_begin_point_node->set_position({-14.0, -56.0});

  status_icon_background_node =
      add_machine_sprite(*this, "StatusIconBackground", "resource/bs/interface/organize_item_count_icon.png", {0.0, -72.0});
  arrows_icon_node = add_machine_sprite(*status_icon_background_node, "ArrowsIcon", "resource/bs/interface/button/move_type_icon.png", {});
  kreload_icon_node = add_machine_sprite(*status_icon_background_node, "KreloadIcon", "resource/bs/interface/charge_icon.png", {});
  ammo_count_node = status_icon_background_node->create_child<engine::Label>();
  ammo_count_node->set_name("AmmoCount");
  ammo_count_node->set_position({-8.0, -8.0});
  debug_label_node = create_child<engine::Label>();
  debug_label_node->set_name("DebugLabel");
  debug_label_node->set_position({-30.0, 14.0});
  debug_label_node->set_visible(false);
  build_animations();
}

void Catapult::build_animations() {
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  engine::AnimationBuilder shoot(SHOOT_SECONDS);
  shoot.property("Arm", "frame", ObjectAnimations::frame_keys(kArmFrames, RELEASE_SECONDS));
  // The stone leaves at 0.4 s of a 1.0 s animation; for the other 0.6 s the throw still counts as
  // under way and new orders wait.
  shoot.call(".", RELEASE_SECONDS, "_shoot");
  animation_player_node->add_animation("shoot", shoot.build());
  engine::AnimationBuilder kreload(KRELOAD_SECONDS);
  // The arm goes back from frame 5 to frame 0 in 1.8 s, then rests 0.2 s before the stone counts
  // as loaded.
  kreload.property("Arm", "frame", {{0.0, int64_t{kArmFrames - 1}}, {KRELOAD_SECONDS * 0.9, int64_t{0}}});
  kreload.call(".", KRELOAD_SECONDS, "_kreload_finish");
  animation_player_node->add_animation("kreload", kreload.build());
  animation_player_node->animation_finished.connect(this, &Catapult::_on_AnimationPlayer_animation_finished);
}

void Catapult::_ready() {
  // Overwrites a position given before the node became ready.
  set_global_position(kReadyPosition);
  show_ammo_count();
  _change_action_status(State::IDLE);
}

void Catapult::set_attack_position(engine::Vector2 point) {
  attack_target_new = point;
  // During a throw the current target stays, because `_shoot` reads it at the release; the new
  // point waits in `attack_target_new`. Otherwise it applies at once.
  if (attack_target == engine::Vector2() || !is_shooting) attack_target = point;
  // Also set when the point was applied at once; the end of the next throw then copies the same
  // point again, which changes nothing.
  is_attack_target_change = true;
}

void Catapult::selected() { select_effect_node->set_visible(true); }

void Catapult::cancel_selected() { select_effect_node->set_visible(false); }

void Catapult::shoot_begin() { animation_player_node->play("shoot"); }

void Catapult::_change_action_status(Status status) {
  action_status = status;
  debug_label_node->set_text(CatapultConstants::status_name(status));
  // All three are hidden first, so that each status has only its own icon to show.
  for (engine::CanvasItem* icon : std::initializer_list<engine::CanvasItem*>{kreload_icon_node, arrows_icon_node, ammo_count_node}) {
    icon->set_visible(false);
  }
  switch (status) {
    case State::SHEER:
      arrows_icon_node->set_visible(true);
      status_icon_background_node->set_visible(true);
      // Direction from the catapult to the target in degrees: from (200, 500) to (200, 700) the
      // offset is (0, 200), which gives 90.
      target_angle_degree = (attack_target - get_global_position()).angle() * 180.0 / M_PI;
      break;
    case State::KRELOAD:
      kreload_icon_node->set_visible(true);
      status_icon_background_node->set_visible(true);
      animation_player_node->play("kreload");
      break;
    case State::IDLE:
    case State::SHOOT:
      ammo_count_node->set_visible(true);
      break;
  }
}

void Catapult::_physics_process(double /*delta*/) {
  switch (action_status) {
    case State::IDLE:
      // Out of stones it rests, showing its count.
      if (attack_target != engine::Vector2() && ammo_count > 0) _change_action_status(State::SHEER);
      break;
    case State::SHEER:
      current_angle_degree = CommonUtils::lerp_custom(current_angle_degree, target_angle_degree, change_angle_degree_pre);
      arrows_icon_node->set_rotation_degrees(current_angle_degree);
      // Strictly under 2 degrees: on a turn from 0 to 90 in steps of 0.2, 88.0 leaves a gap of 2.0
      // and goes on, 88.2 leaves 1.8 and ends it.
      if (aim_gap_micro_degrees() < AIM_TOLERANCE_DEGREE * 1e6) {
        _change_action_status(is_has_ammo ? State::SHOOT : State::KRELOAD);
      }
      break;
    case State::SHOOT:
      // Starts the animation once; on later ticks of the same throw the flag keeps it from
      // starting anew.
      if (!is_shooting) {
        is_shooting = true;
        shoot_begin();
      }
      break;
    case State::KRELOAD:
      break;
  }
}

// Repeated 0.2 degree steps drift by rounding; to the micro-degree a turn stops where exact
// steps would.
double Catapult::aim_gap_micro_degrees() const {
  // A gap of 1.9999999999 becomes 2000000, which is not under the limit, so rounding error does
  // not end the turn one step early.
  return std::round(std::fabs(target_angle_degree - current_angle_degree) * 1e6);
}

void Catapult::_shoot() {
  // Cleared at the release, so the next aiming pass leads to KRELOAD.
  is_has_ammo = false;
  auto stone = engine::instance_scene_as<CatapultFlyer>(CatapultFlyer::SCENE_PATH);
  CatapultFlyer* flyer = add_child(std::move(stone));
  // Comes after `add_child`, as a global position depends on the parent, and before `start`, which
  // lets the stone move along the path set here.
  flyer->init_data(shoot_begin_point_node->get_global_position(), attack_target, kStoneHeightFactor, kStoneSpeed);
  flyer->start();
  // Throws are counted, not reloads: 20 stones give 20 throws with 19 reloads between them, as the
  // first stone is already loaded.
  --ammo_count;
  show_ammo_count();
}

void Catapult::_on_AnimationPlayer_animation_finished(std::string name) {
  // The end of a reload is handled by `_kreload_finish`, so its finish signal is ignored here.
  if (name != "shoot") return;
  is_shooting = false;
  // The waiting order is taken over before the return to IDLE, so that the next tick aims at the
  // new point.
  if (is_attack_target_change) {
    attack_target = attack_target_new;
    is_attack_target_change = false;
  }
  _change_action_status(State::IDLE);
}

void Catapult::_kreload_finish() {
  is_has_ammo = true;
  // Goes through IDLE and not straight to SHOOT, so an order given during the reload is aimed at
  // before the throw.
  _change_action_status(State::IDLE);
}

void Catapult::show_ammo_count() { ammo_count_node->set_text(std::to_string(ammo_count)); }

}  // namespace sandtable
