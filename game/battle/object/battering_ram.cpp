/*
 * Runs a crewed ram as a status machine ticked by _physics_process. An order stores a destination
 * or a gate and puts the ram in IDLE, and the next tick chooses from what is stored: a pending
 * move_target first, then the gate if is_attack_onroad is set. MOVE and ATTACK give way to SHEER
 * while the heading is off, and SHEER ends in IDLE, so the same choice is made again once aimed.
 * Blows come from calls keyed into the "hit" animation, not from the tick. Without a crew the ram
 * sits in NO_WORKER and refuses walk orders until on_crew_complete.
 */
#include "game/battle/object/battering_ram.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/battle/object/machine_sprite.h"
#include "game/battle/object/machine_turning.h"

namespace sandtable {

namespace BatteringRamConstants {

// The names stand in enumerator order, so value 3 gives "MOVE". A status added to the enum needs
// its name at the same index, as the lookup has no range check.
const char* status_name(ACTION_STATUS_ENUM::Value status) {
  static constexpr const char* kNames[] = {"NO_WORKER", "IDLE", "SHEER", "MOVE", "ATTACK", "MOVE_ATTACK"};
  return kNames[status];
}

}  // namespace BatteringRamConstants

namespace {

namespace State = BatteringRamConstants::ACTION_STATUS_ENUM;

constexpr const char* kPictures = "resource/bs/machine/batteringRam/";
constexpr double kBrake = 1.0;
constexpr float kTopIdleAlpha = 0.8f;
constexpr double kMoveSeconds = 0.6;
constexpr double kOneTick = 1.0 / 60.0;

CrewedMachineLayout ram_layout() {
  CrewedMachineLayout layout;
  layout.near_box = {100.0, 80.0};
  layout.body_extents = {46.0, 10.0};
  layout.check_worker_extents = {170.0, 110.0};
  layout.posts = {{-30.0, 2.0}, {-10.0, 6.0}, {10.0, 2.0}, {30.0, 6.0}};
  layout.icon_position = {0.0, -76.0};
  return layout;
}

}  // namespace

// The two method names must match the call keys in build_animations, which refer to them by
// string.
void BatteringRam::register_scene() {
  engine::ClassDB& methods = engine::ClassDB::instance();
  methods.add_method("_hit_door", &BatteringRam::_hit_door);
  methods.add_method("_hit_once_finish", &BatteringRam::_hit_once_finish);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BatteringRam>(); });
}

BatteringRam::BatteringRam() : CrewedMachine("BatteringRam", UnitConstant::BIOLOGY_TYPE_ENUM::BATTERING_RAM, ram_layout()) {
  build_body();
  build_animations();
}

void BatteringRam::build_body() {
  body_node = add_machine_sprite(*this, "Body", std::string(kPictures) + "body.png", {0.0, -22.0});
  ram_node = add_machine_sprite(*this, "Ram", std::string(kPictures) + "ram.png", {0.0, -30.0});
  top_node = add_machine_sprite(*this, "Top", std::string(kPictures) + "top.png", {0.0, -40.0});
  top_node->set_z_index(1);
  arrows_icon_node = add_machine_sprite(*this, "ArrowsIcon", "resource/bs/interface/button/move_type_icon.png", {0.0, 20.0});
  attack_status_icon_node =
      add_machine_sprite(*this, "AttackStatusIcon", "resource/bs/interface/button/attack_door_icon.png", {0.0, -76.0});
  action_status_node = create_child<engine::Label>();
  action_status_node->set_name("ActionStatusLable");
  action_status_node->set_position({-30.0, 24.0});
  action_status_node->set_visible(false);
}

void BatteringRam::build_animations() {
  animation_player_node = create_child<engine::AnimationPlayer>();
  engine::AnimationBuilder move(kMoveSeconds, true);
  move.property("Body", "position", {{0.0, engine::Vector2(0, -22)}, {kMoveSeconds / 2, engine::Vector2(0, -23)},
                                     {kMoveSeconds, engine::Vector2(0, -22)}});
  animation_player_node->add_animation("move", move.build());
  engine::AnimationBuilder hit(HIT_SECONDS, true);
  // The ram draws back to x -14 by 0.4 s (0.5 * 0.8), then covers 30 units to x 16 in 0.1 s, so
  // the blow at 0.5 s falls at full reach.
  hit.property("Ram", "position", {{0.0, engine::Vector2(0, -30)}, {HIT_STRIKE_SECONDS * 0.8, engine::Vector2(-14, -30)},
                                   {HIT_STRIKE_SECONDS, engine::Vector2(16, -30)}, {HIT_SECONDS, engine::Vector2(0, -30)}});
  hit.call(".", HIT_STRIKE_SECONDS, "_hit_door");
  // A tick before the loop wraps, so that each blow reports its end once.
  hit.call(".", HIT_SECONDS - kOneTick, "_hit_once_finish");
  animation_player_node->add_animation("hit", hit.build());
}

// The crew is readied first because the NO_WORKER branch asks it whether workers are needed.
void BatteringRam::_ready() {
  get_crew().ready();
  _change_action_status(State::NO_WORKER);
}

// Passing through IDLE leaves the start of the walk to the next tick. A plain walk order passes
// false and so calls off a pending gate attack. The heading is taken once, from the present
// position, and is not renewed while rolling.
void BatteringRam::set_walk_target(engine::Vector2 point, bool is_attack_on_arrival) {
  if (action_status == State::NO_WORKER) return;
  move_target = point;
  is_attack_onroad = is_attack_on_arrival;
  target_angle_degree = angle_to(point);
  _change_action_status(State::IDLE);
}

void BatteringRam::attack_door(BSCityWallDoor* door) {
  if (!door || door->is_queued_for_deletion()) return;
  attack_target = door->get_attack_point();
  attack_door_node = door;
  // With an attack point at (500, 300) and a distance of 90, the ram walks to (410, 300) and
  // strikes from there.
  set_walk_target(attack_target - engine::Vector2(attack_point_body_center_distance, 0.0), true);
}

void BatteringRam::attack_door(CityWallDoorNode& door) { attack_door(dynamic_cast<BSCityWallDoor*>(&door)); }

// The flag is cleared before the base call, so if that call leads to NO_WORKER, move_target is
// dropped too instead of being kept for a later crew.
void BatteringRam::cancel_need_worker() {
  is_attack_onroad = false;
  CrewedMachine<BatteringRamOrderNode>::cancel_need_worker();
}

void BatteringRam::on_crew_complete() {
  allow_operation = true;
  _change_action_status(State::IDLE);
}

// Does the work of entering a status; _physics_process does the work of each tick. MOVE and ATTACK
// may call this again with SHEER and break right after, so the inner call's status, icons and crew
// pose stand.
void BatteringRam::_change_action_status(Status status) {
  action_status = status;
  action_status_node->set_text(BatteringRamConstants::status_name(status));
  for (engine::Sprite* icon : {arrows_icon_node, no_worker_icon_node, attack_status_icon_node}) icon->set_visible(false);
  switch (status) {
    case State::NO_WORKER:
      no_worker_icon_node->set_visible(true);
      if (get_crew().is_need_worker()) get_crew().show_marker();
      allow_operation = false;
      // A gate attack under way keeps its approach point, so the walk resumes once manned.
      if (!is_attack_onroad) move_target = engine::Vector2();
      top_node->set_modulate(engine::Color(1, 1, 1, 1));
      // Only the walk is stopped here. A swing in progress runs on to _hit_once_finish, which ends
      // it unless the ram is attacking again by then.
      if (animation_player_node->get_current_animation() == "move") animation_player_node->stop(true);
      break;
    case State::MOVE:
      arrows_icon_node->set_visible(true);
      if (!is_aimed()) {
        _change_action_status(State::SHEER);
        break;
      }
      if (facing_to_target() == UnitConstant::DIRECTION_ENUM::RIGHT) {
        animation_player_node->play("move");
      } else {
        animation_player_node->play_backwards("move");
      }
      get_crew().play_crew_animation(UnitConstant::ANIMATION_RIGHT_WALK_NAME, facing_to_target());
      break;
    case State::IDLE:
      if (animation_player_node->get_current_animation() == "move") animation_player_node->stop();
      arrows_icon_node->set_visible(true);
      get_crew().play_crew_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME, std::nullopt);
      get_crew().hide_marker();
      top_node->set_modulate(engine::Color(1, 1, 1, kTopIdleAlpha));
      break;
    case State::SHEER:
      arrows_icon_node->set_visible(true);
      MachineTurning::unwrap_angles(current_angle_degree, target_angle_degree);
      get_crew().play_crew_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME, std::nullopt);
      break;
    case State::ATTACK:
      attack_status_icon_node->set_visible(true);
      // The heading was set for the approach point, so it is taken anew towards the gate. If that
      // needs a turn, SHEER goes back to IDLE, which returns here because is_attack_onroad is
      // still set.
      target_angle_degree = angle_to(attack_target);
      if (is_aimed()) {
        animation_player_node->play("hit");
        get_crew().play_crew_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME, std::nullopt);
      } else {
        _change_action_status(State::SHEER);
      }
      break;
    case State::MOVE_ATTACK:
      break;
  }
}

void BatteringRam::_physics_process(double /*delta*/) {
  ++counter;
  if (action_status != State::MOVE) brake();
  switch (action_status) {
    case State::NO_WORKER:
      if (!allow_operation) get_crew().call_when_due(counter);
      break;
    case State::IDLE:
      // The walk is tested before the attack, since the gate is to be struck from the approach
      // point.
      if (move_target != engine::Vector2()) {
        _change_action_status(State::MOVE);
      } else if (is_attack_onroad) {
        _change_action_status(State::ATTACK);
      }
      break;
    case State::SHEER:
      current_angle_degree = MachineTurning::turn_toward(current_angle_degree, target_angle_degree, change_angle_degree_pre);
      arrows_icon_node->set_rotation_degrees(current_angle_degree);
      if (is_aimed()) _change_action_status(State::IDLE);
      break;
    case State::MOVE:
      roll();
      break;
    case State::ATTACK:
    case State::MOVE_ATTACK:
      break;
  }
}

// Runs in each status but MOVE. Speed drops by 1.0 a tick against a gain of 0.5 when rolling: from
// 25 the ram stops in 25 ticks, while reaching 25 from rest takes 50.
void BatteringRam::brake() {
  if (move_vector == engine::Vector2()) return;
  move_vector = move_vector.move_toward(engine::Vector2(), kBrake);
  move_and_slide(move_vector);
}

void BatteringRam::roll() {
  const engine::Vector2 wanted = (move_target - get_global_position()).normalized() * speed;
  move_vector = move_vector.move_toward(wanted, walk_acceleration);
  move_and_slide(move_vector);
  if (get_global_position().distance_squared_to(move_target) > arrive_value_square) return;
  // Cleared before the status change, or the next IDLE tick would start the same walk again.
  move_target = engine::Vector2();
  _change_action_status(is_attack_onroad ? State::ATTACK : State::IDLE);
}

// A gate already gone, or a hurt result not above zero, ends the attack. Otherwise the looping
// animation brings the next blow one second later.
void BatteringRam::_hit_door() {
  if (!engine::is_alive(attack_door_node)) {
    is_attack_onroad = false;
    if (action_status == State::ATTACK) _change_action_status(State::IDLE);
    return;
  }
  if (attack_door_node->hurt(atk) > 0) return;
  is_attack_onroad = false;
  _change_action_status(State::IDLE);
}

// The loop goes on while ATTACK lasts. Once the status has changed, the swing is played out and
// stopped here; IDLE itself stops only "move".
void BatteringRam::_hit_once_finish() {
  if (action_status == State::ATTACK) return;
  is_attack_onroad = false;
  animation_player_node->stop();
}

double BatteringRam::angle_to(engine::Vector2 point) const {
  return (point - get_global_position()).angle() * 180.0 / M_PI;
}

// The tolerance equals the turn step: with 0.4, a target of 30 degrees counts as reached from
// about 29.6 to 30.4.
bool BatteringRam::is_aimed() const {
  return std::fabs(current_angle_degree - target_angle_degree) <= change_angle_degree_pre;
}

UnitConstant::DIRECTION_ENUM::Value BatteringRam::facing_to_target() const {
  return move_target.x < get_global_position().x ? UnitConstant::DIRECTION_ENUM::LEFT : UnitConstant::DIRECTION_ENUM::RIGHT;
}

}  // namespace sandtable
