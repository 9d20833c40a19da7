#include "game/battle/object/bs_boat0001.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/boat_count_icon.h"
#include "game/battle/object/crewed_machine.h"
#include "game/battle/unit/battle_collision_layers.h"

namespace sandtable {

namespace BoatConstants {

int heading_frame(double heading_degrees) {
  constexpr double kFrameDegrees = 360.0 / BOAT_FRAME_COUNT;
  double degrees = heading_degrees + kFrameDegrees / 2.0;
  if (degrees < 0.0) degrees += 360.0;
  if (degrees > 360.0) degrees -= 360.0;
  return static_cast<int>(degrees / kFrameDegrees) % BOAT_FRAME_COUNT;
}

}  // namespace BoatConstants

namespace {

namespace State = BoatConstants::ACTION_STATUS_ENUM;

constexpr const char* kFolder = "resource/bs/boat/";
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 4;
const engine::Color kEnemyColour{0.80f, 0.28f, 0.25f, 1.0f};
constexpr const char* kEnemyBackground = "resource/bs/boat/boat_count_background_enemy.png";
constexpr double kStopIconSeconds = 0.3;

std::string picture(const char* name) { return std::string(kFolder) + name; }

engine::Sprite* heading_sheet(engine::Node& parent, const char* name, const std::string& path) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  sprite->set_texture_path(path);
  sprite->set_hframes(kSheetColumns);
  sprite->set_vframes(kSheetRows);
  return sprite;
}

std::shared_ptr<engine::Animation> fade(float from, float to) {
  engine::AnimationBuilder builder(kStopIconSeconds);
  builder.property("BoatStopIcon", "modulate",
                   {{0.0, engine::Color(1, 1, 1, from)}, {kStopIconSeconds, engine::Color(1, 1, 1, to)}});
  return builder.build();
}

double signed_step_toward(double value, double target, double step) {
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

}  // namespace

void BSBoat0001::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BSBoat0001>(); });
}

BSBoat0001::BSBoat0001() : KinematicBody2D("BSBoat0001") {
  set_collision_layer(BattleCollisionLayers::UNIT_BODY);
  set_collision_mask(BattleCollisionLayers::UNIT_BODY);
  boat_body_node = heading_sheet(*this, "BoatBody", picture("boat_0001.png"));
  selected_effect_node = create_child<engine::Sprite>();
  selected_effect_node->set_name("SelectedEffect");
  selected_effect_node->set_texture_path(CrewedMachine::SELECT_EFFECT_PATH);
  selected_effect_node->set_visible(false);
  boat_flag_node = heading_sheet(*this, "BoatFlag", picture("boat_flag.png"));
  boat_flag_node->set_position({0.0, -22.0});
  remote_count_icon_node = add_child(std::make_unique<BoatCountIcon>("BoatRemoteCountIcon", "resource/ui/weapon_type_icon_th_bow.png"));
  remote_count_icon_node->set_position({-16.0, -48.0});
  melee_count_icon_node = add_child(std::make_unique<BoatCountIcon>("BoatMeleeCountIcon", "resource/ui/weapon_type_icon_oh_sword.png"));
  melee_count_icon_node->set_position({16.0, -48.0});
  boat_stop_icon_node = create_child<engine::Sprite>();
  boat_stop_icon_node->set_name("BoatStopIcon");
  boat_stop_icon_node->set_texture_path(picture("boat_stop_icon.png"));
  boat_stop_icon_node->set_position({0.0, -72.0});
  collision_box_node = create_child<engine::CollisionPolygon2D>(
      "CollisionBox", std::vector<engine::Vector2>{{-38, -7}, {24, -7}, {40, 0}, {24, 7}, {-38, 7}});

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("stop_icon_show", fade(0.0f, 1.0f));
  animation_player_node->add_animation("stop_icon_hide", fade(1.0f, 0.0f));
}

void BSBoat0001::init_data(UnitConstant::GROUP_TYPE_ENUM::Value group, int64_t index) {
  group_type = group;
  boat_index = index;
  if (group != UnitConstant::GROUP_TYPE_ENUM::ENEMY) return;
  boat_flag_node->set_modulate(kEnemyColour);
  apply_heading({-1.0, 0.0});
  for (engine::Sprite* icon : {static_cast<engine::Sprite*>(remote_count_icon_node),
                               static_cast<engine::Sprite*>(melee_count_icon_node), boat_stop_icon_node}) {
    icon->set_texture_path(kEnemyBackground);
  }
}

void BSBoat0001::update_unit_count(const engine::Dictionary& counts) {
  update_melee_count(counts.get("melee", 0).as_int());
  update_remote_count(counts.get("remote", 0).as_int());
}

void BSBoat0001::update_remote_count(int64_t count) { remote_count_icon_node->update_count(count); }

void BSBoat0001::update_melee_count(int64_t count) { melee_count_icon_node->update_count(count); }

void BSBoat0001::selected() { selected_effect_node->set_visible(true); }

void BSBoat0001::select_cancel() { selected_effect_node->set_visible(false); }

void BSBoat0001::set_walk_target(engine::Vector2 target) {
  if (!is_allow_move) {
    engine::print_debug("船只不允许移动");
    return;
  }
  // A boat at rest gets under way at once, so that it counts as moving.
  if (walk_vector == engine::Vector2()) walk_vector = {1.0, 0.0};
  need_brake = false;
  move_target = target;
  action_status = State::MOVE;
}

void BSBoat0001::allow_move() {
  is_allow_move = true;
  animation_player_node->play("stop_icon_hide");
}

void BSBoat0001::forbid_move() {
  is_allow_move = false;
  animation_player_node->play("stop_icon_show");
  need_brake = true;
}

void BSBoat0001::_physics_process(double /*delta*/) {
  if (action_status != State::MOVE) return;
  if (steer()) move_target = engine::Vector2();
}

bool BSBoat0001::steer() {
  engine::Vector2 heading = current_angle_vector;
  if (get_global_position().distance_squared_to(move_target) < PREVENT_SHAKING_SQUARE && !need_brake) {
    need_brake = true;
  } else if (!need_brake) {
    turn_toward_target(heading);
  }
  if (walk_vector == engine::Vector2()) {
    action_status = State::IDLE;
    angle_change_pre_degree = 0.0;
    need_brake = false;
    return true;
  }
  if (need_brake) {
    walk_vector = walk_vector.move_toward(engine::Vector2(), ACCELERATION);
    // The hull keeps swinging a little as it slows.
    if (std::fabs(angle_change_pre_degree) > ANGLE_CHANGE_ACCELERATION) {
      angle_change_pre_degree = signed_step_toward(angle_change_pre_degree, 0.0, ANGLE_CHANGE_ACCELERATION);
      apply_heading(current_angle_vector.rotated(angle_change_pre_degree * M_PI / 180.0));
    }
  } else {
    apply_heading(heading);
    walk_vector = walk_vector.move_toward(current_angle_vector * SPEED_MAX, ACCELERATION);
  }
  walk_vector = move_and_slide(walk_vector);
  return false;
}

void BSBoat0001::turn_toward_target(engine::Vector2& heading) {
  const double away = (move_target - get_global_position()).angle_to(current_angle_vector) * 180.0 / M_PI;
  if (std::fabs(away) > EASE_TICKS * std::fabs(angle_change_pre_degree)) {
    angle_change_pre_degree =
        signed_step_toward(angle_change_pre_degree, away < 0.0 ? ANGLE_CHANGE_MAX : -ANGLE_CHANGE_MAX, ANGLE_CHANGE_ACCELERATION);
  } else if (std::fabs(angle_change_pre_degree) <= ANGLE_CHANGE_ACCELERATION) {
    angle_change_pre_degree = 0.0;
  } else {
    angle_change_pre_degree = signed_step_toward(angle_change_pre_degree, 0.0, ANGLE_CHANGE_ACCELERATION);
  }
  heading = current_angle_vector.rotated(angle_change_pre_degree * M_PI / 180.0);
}

void BSBoat0001::apply_heading(engine::Vector2 heading) {
  if (heading == current_angle_vector) return;
  current_angle_vector = heading;
  collision_box_node->set_rotation(heading.angle());
  const int frame = BoatConstants::heading_frame(heading.angle() * 180.0 / M_PI);
  if (frame == part_frame) return;
  part_frame = frame;
  boat_body_node->set_frame(frame);
  boat_flag_node->set_frame(frame);
}

}  // namespace sandtable
