/*
 * Runs a crewed crossbow in battle: it finds an enemy, turns the bow, shoots and reloads. The
 * constructor builds the sprites, labels, search area and two animations, and _ready mirrors the
 * machine to face left and starts it without a crew. Finished steps go back through
 * _change_action_status to IDLE, where decide picks the next state from the ammunition, the loaded
 * bolt, the target and the angle. _physics_process does the work that lasts over frames. The
 * animations call _shot, _shot_finish and _kreload_finish by name, so register_scene must run
 * before they play.
 */
#include "game/battle/object/ballista0001.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/line2d.h"
#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "game/battle/object/machine_sprite.h"
#include "game/battle/object/machine_turning.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace BallistaConstants {

const char* status_name(ACTION_STATUS_ENUM::Value status) {
  // Looked up by the status's number, so the order must follow the enum, and a new status needs a
  // name here.
  static constexpr const char* kNames[] = {"IDLE", "KRELOAD", "NO_WORKER", "SHEER", "ATTACK", "SEARCH_ENEMY", "NO_AMMO"};
  return kNames[status];
}

}  // namespace BallistaConstants

namespace {

namespace State = BallistaConstants::ACTION_STATUS_ENUM;

constexpr const char* kPictures = "resource/bs/machine/ballista/ballista0001/";
constexpr double kShotSeconds = 0.4;
constexpr double kReleaseSeconds = 0.08;
constexpr double kKreloadSeconds = 1.5;
// Offsets of the bolt along the bow. The middle of the strings lies at the offset plus
// kStringNock: (-19, -1) when drawn and (-5, -1) when loosed.
constexpr engine::Vector2 kBoltDrawn{-8.0, 0.0};
constexpr engine::Vector2 kBoltLoosed{6.0, 0.0};
constexpr engine::Vector2 kStringNock{-11.0, -1.0};
constexpr double kBowTipX = 14.0;
constexpr double kBowTipY = 22.0;
constexpr double kBowHeight = -16.0;

std::string picture(const char* name) { return std::string(kPictures) + name; }

CrewedMachineLayout ballista_layout() {
  CrewedMachineLayout layout;
  layout.near_box = {72.0, 32.0};
  layout.body_extents = {22.0, 8.0};
  layout.check_worker_extents = {140.0, 90.0};
  // Behind the bow once mirrored to face left.
  layout.posts = {{-24.0, 8.0}, {-24.0, -8.0}};
  layout.icon_position = {0.0, -52.0};
  return layout;
}

FlyerOverrides bolt_values() {
  FlyerOverrides values;
  values.height_scale_scope = {{0.05, 0.01}};
  values.speed = 16.0;
  values.precision_vector_scope = {{engine::Vector2(30, 30), engine::Vector2(5, 5)}};
  values.penetrate_count = 3;
  values.knockback_length = 100.0;
  values.flyer_length = 42.0;
  values.flyer_check_distance_max_square = 10000.0;
  return values;
}

}  // namespace

void Ballista0001::register_scene() {
  engine::ClassDB& methods = engine::ClassDB::instance();
  // The names must match the strings that build_animations gives to its call tracks.
  methods.add_method("_shot", &Ballista0001::_shot);
  methods.add_method("_shot_finish", &Ballista0001::_shot_finish);
  methods.add_method("_kreload_finish", &Ballista0001::_kreload_finish);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<Ballista0001>(); });
}

Ballista0001::Ballista0001() : CrewedMachine("Ballista0001", UnitConstant::BIOLOGY_TYPE_ENUM::BALLISTA, ballista_layout()) {
  // The animation tracks address the bolt by its node path, which build_bow lays down; renaming a
  // node there means changing the path too.
  build_bow();
  build_animations();
}

void Ballista0001::build_bow() {
  shade_node = add_machine_sprite(*this, "Shade", picture("shade.png"), {0.0, 4.0});
  wheel_node = add_machine_sprite(*this, "Wheel", picture("wheel.png"), {5.0, -2.0});
  bottom_node = add_machine_sprite(*this, "Bottom", picture("bottom.png"), {0.0, -10.0});
  rotate_part_node = create_child<engine::Node2D>("RotatePart");
  // The shadow hangs on the ballista itself and not on RotateMain, so it does not turn with the
  // bow, and _ready has to shift it along with RotatePart.
  crossbow_shade_node = add_machine_sprite(*this, "CrossbowShade", picture("shade.png"), {0.0, 0.0});
  crossbow_shade_node->set_modulate(engine::Color(1, 1, 1, 0.5f));
  rotate_main_node = rotate_part_node->create_child<engine::Node2D>("RotateMain");
  rotate_main_node->set_position({0.0, kBowHeight});
  add_machine_sprite(*rotate_main_node, "Bow", picture("rotate_main.png"), {0.0, 0.0});
  arrows_node = add_machine_sprite(*rotate_main_node, "Arrows", picture("arrows.png"), {0.0, 0.0});
  arrows_node->set_offset(kBoltDrawn);
  // Placed under the bolt's node, so it turns with the bow and a shot starts where the bow points.
  launch_point_node = arrows_node->create_child<engine::Node2D>("LaunchPoint");
  launch_point_node->set_position({21.0, 0.0});
  auto* strings = rotate_main_node->create_child<engine::Node2D>("RotatePart0001");
  for (const double side : {-1.0, 1.0}) {
    auto* string = strings->create_child<engine::Line2D>();
    string->set_name(side < 0 ? "LeftString" : "RightString");
    // Point 0 is the fixed bow tip, at (14, -22) or (14, 22). Point 1 is the nock, which
    // follow_bowstrings moves.
    string->set_points({{kBowTipX, side * kBowTipY}, kBoltDrawn + kStringNock});
    string->set_width(1.0);
    (side < 0 ? left_string_node : right_string_node) = string;
  }

  debug_status_node = create_child<engine::Label>();
  debug_status_node->set_name("DebugStatusLabel");
  debug_status_node->set_position({-30.0, 14.0});
  debug_status_node->set_visible(false);
  ammo_count_node = create_child<engine::Label>();
  ammo_count_node->set_name("AmmoCount");
  ammo_count_node->set_position({-8.0, -58.0});

  search_enemy_area_node = create_child<engine::Area2D>("SearchEnemyArea");
  // On no layer and not monitorable: the area looks for enemy hurt areas but is not itself found
  // by others.
  search_enemy_area_node->set_collision_layer(0);
  search_enemy_area_node->set_collision_mask(BattleCollisionLayers::ENEMY_SIDE_HURT);
  search_enemy_area_node->set_monitorable(false);
  search_enemy_area_node->create_child<engine::CollisionShape2D>("CollisionShape2D",
                                                                  std::make_shared<engine::CircleShape2D>(SEARCH_RADIUS));
}

void Ballista0001::build_animations() {
  animation_player_node = create_child<engine::AnimationPlayer>();
  const std::string arrows = "RotatePart/RotateMain/Arrows";
  engine::AnimationBuilder shot(kShotSeconds);
  // The bolt slides forward for 0.08 seconds and is hidden at the moment _shot sends off the
  // flying one, so the two are not seen together. The rest of the 0.4 seconds passes before the
  // next decision.
  shot.property(arrows, "offset", {{0.0, kBoltDrawn}, {kReleaseSeconds, kBoltLoosed}});
  shot.property(arrows, "visible", {{0.0, true}, {kReleaseSeconds, false}});
  shot.call(".", kReleaseSeconds, "_shot");
  shot.call(".", kShotSeconds, "_shot_finish");
  animation_player_node->add_animation("shot", shot.build());
  engine::AnimationBuilder kreload(kKreloadSeconds);
  kreload.property(arrows, "offset", {{0.0, kBoltLoosed}, {kKreloadSeconds, kBoltDrawn}});
  // The shot left the bolt hidden, so the reload has to show it again before drawing it back.
  kreload.property(arrows, "visible", {{0.0, true}});
  kreload.call(".", kKreloadSeconds, "_kreload_finish");
  animation_player_node->add_animation("kreload", kreload.build());
}

void Ballista0001::_ready() {
  // 180 degrees points left. The layout was built facing right, so the parts below are moved or
  // flipped to match.
  current_angle_degree = 180.0;
  rotate_main_node->set_rotation_degrees(current_angle_degree);
  direction = UnitConstant::DIRECTION_ENUM::LEFT;
  rotate_part_node->set_position({-12.0, 0.0});
  crossbow_shade_node->set_position({-12.0, 0.0});
  wheel_node->set_position({-5.0, -2.0});
  for (engine::Sprite* mirrored : {shade_node, bottom_node, wheel_node}) mirrored->set_flip_h(true);
  // The posts are mirrored by their x alone: (-24, 8) becomes (24, 8), which is behind a bow that
  // faces left.
  for (engine::Node* child : post_list_node->get_children()) {
    if (auto* post = dynamic_cast<engine::Node2D*>(child)) post->set_position({-post->get_position().x, post->get_position().y});
  }
  if (auto* shape = search_enemy_area_node->get_node_as<engine::CollisionShape2D>("CollisionShape2D")) {
    if (auto* circle = dynamic_cast<const engine::CircleShape2D*>(shape->get_shape().get())) {
      // Taken from the search circle, so the shooting range follows its radius. It is kept squared
      // to compare with squared distances without a root.
      want_attack_range_square = circle->get_radius() * circle->get_radius();
    }
  }
  get_crew().ready();
  show_ammo_count();
  _change_action_status(State::NO_WORKER);
}

void Ballista0001::set_enemy_list(BattleUnitList& enemies) {
  // No range check here: the ATTACK case makes it before a shot. An empty list leaves the current
  // target.
  if (!enemies.empty()) attack_target = enemies.front();
}

void Ballista0001::on_crew_broken() {
  // Leaving ATTACK also makes a pending _shot do nothing.
  _change_action_status(State::NO_WORKER);
  if (get_crew().is_need_worker()) get_crew().show_marker();
}

void Ballista0001::_change_action_status(Status status) {
  const Status from = action_status;
  // Stored before the switch, because a case may call this method again: IDLE runs decide, which
  // enters the next state at once. The inner call then sees IDLE as the state it came from, and
  // its label text is the one that stays.
  action_status = status;
  debug_status_node->set_text(BallistaConstants::status_name(status));
  switch (status) {
    case State::NO_WORKER:
      drop_target();
      no_worker_icon_node->set_visible(true);
      ammo_count_node->set_visible(false);
      break;
    case State::IDLE:
      decide(from);
      break;
    case State::ATTACK:
      if (!target_is_living() ||
          attack_target->get_global_position().distance_squared_to(get_global_position()) > want_attack_range_square) {
        // The target must go before the return to IDLE, or decide would find the same unit still
        // in line and choose ATTACK again without end.
        drop_target();
        _change_action_status(State::IDLE);
      } else {
        animation_player_node->play("shot");
      }
      break;
    case State::KRELOAD:
      animation_player_node->play("kreload");
      break;
    // Turning and searching are done step by step in _physics_process. NO_AMMO has no step there
    // either, so the ballista rests until something else changes its status.
    case State::SHEER:
    case State::SEARCH_ENEMY:
    case State::NO_AMMO:
      break;
  }
}

void Ballista0001::decide(Status from) {
  // Checked first, so the last shot is not followed by a reload. The count includes the loaded
  // bolt, since _shot lowers it and reloading does not.
  if (ammo_count <= 0) {
    _change_action_status(State::NO_AMMO);
    return;
  }
  // A crew has just taken over, so this undoes what the NO_WORKER state showed and hid.
  if (from == State::NO_WORKER) {
    get_crew().hide_marker();
    get_crew().play_crew_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME, direction);
    ammo_count_node->set_visible(true);
    no_worker_icon_node->set_visible(false);
  }
  // Reloading comes before looking for a target, so a bolt is ready by the time an enemy is found.
  if (!is_has_ammo) {
    _change_action_status(State::KRELOAD);
  } else if (!engine::is_alive(attack_target)) {
    _change_action_status(State::SEARCH_ENEMY);
  } else if (std::fabs(unwrapped_target_angle() - current_angle_degree) <= allow_angle_degree_offset) {
    _change_action_status(State::ATTACK);
  } else {
    _change_action_status(State::SHEER);
  }
}

// The raw angle lies between -180 and 180 degrees. With the bow at 180 and the target at -170 the
// plain difference is 350 although the turn is only 10, so both angles are brought onto one scale
// before callers subtract them. The target must be alive, which both callers check first.
double Ballista0001::unwrapped_target_angle() {
  double target = (attack_target->get_global_position() - get_global_position()).angle() * 180.0 / M_PI;
  MachineTurning::unwrap_angles(current_angle_degree, target);
  return target;
}

bool Ballista0001::target_is_living() const {
  // A unit's node can outlast its death, so the living status is checked as well.
  return engine::is_alive(attack_target) && attack_target->living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING;
}

void Ballista0001::_physics_process(double /*delta*/) {
  ++counter;
  switch (action_status) {
    case State::NO_WORKER:
      // Without a crew, the only work is calling for one at intervals.
      get_crew().call_when_due(counter);
      break;
    case State::SEARCH_ENEMY:
      // The overlap list is scanned only on the interval. If nothing is found, decide leads
      // straight back to SEARCH_ENEMY and the next interval tries again.
      if (CommonUtils::counter_is_true(counter, MachineCrew::CALL_INTERVAL)) {
        search_enemy();
        _change_action_status(State::IDLE);
      }
      break;
    case State::SHEER: {
      // The target may die during the turn, which takes several steps.
      if (!target_is_living()) {
        drop_target();
        _change_action_status(State::IDLE);
        break;
      }
      const double target = unwrapped_target_angle();
      current_angle_degree = MachineTurning::turn_toward(current_angle_degree, target, change_angle_degree_pre);
      rotate_main_node->set_rotation_degrees(current_angle_degree);
      // The same tolerance as in decide, so the IDLE entered here goes on to ATTACK and not back
      // to turning.
      if (std::fabs(target - current_angle_degree) <= allow_angle_degree_offset) _change_action_status(State::IDLE);
      break;
    }
    case State::ATTACK:
    case State::KRELOAD:
      // Only these two states play an animation that moves the bolt, so only here do the strings
      // have to follow it.
      follow_bowstrings();
      break;
    case State::IDLE:
    case State::NO_AMMO:
      break;
  }
}

void Ballista0001::search_enemy() {
  for (engine::Area2D* area : search_enemy_area_node->get_overlapping_areas()) {
    auto* unit = dynamic_cast<BSTeamUnit*>(area->get_parent());
    if (!unit || unit->get_group_type() != UnitConstant::GROUP_TYPE_ENUM::ENEMY ||
        unit->living_status == UnitConstant::LIVING_STATUS_ENUM::DEATH) {
      continue;
    }
    // An enemy's hurt area can touch the circle while its own position is still outside. Such a
    // unit is passed over, since ATTACK would refuse it. The loop runs to the end, so the last
    // match becomes the target.
    if (unit->get_global_position().distance_squared_to(get_global_position()) < want_attack_range_square) {
      attack_target = unit;
    }
  }
}

// Only a manned ballista in its attack looses a bolt; a crew member leaving mid-shot stops it.
void Ballista0001::_shot() {
  if (action_status != State::ATTACK || !engine::is_alive(attack_target)) return;
  // An unloaded bow makes the next decide choose KRELOAD, as long as ammunition is left.
  is_has_ammo = false;
  fire_bolt();
  --ammo_count;
  show_ammo_count();
}

void Ballista0001::_shot_finish() {
  // If the crew left during the animation the state is NO_WORKER; going to IDLE then would treat
  // the ballista as manned.
  if (action_status == State::ATTACK) _change_action_status(State::IDLE);
}

void Ballista0001::_kreload_finish() {
  // Set whatever the state, so a reload that ends after the crew has left still counts and the
  // next crew finds the bow loaded.
  is_has_ammo = true;
  if (action_status == State::KRELOAD) _change_action_status(State::IDLE);
}

void Ballista0001::fire_bolt() {
  auto bolt = engine::instance_scene_as<ParabolaFlyer02>(ParabolaFlyer02::SCENE_PATH);
  if (!bolt || !get_parent()) return;
  // Added beside the ballista and not under it, so the bolt does not move or turn with the
  // machine.
  ParabolaFlyer02* flyer = get_parent()->add_child(std::move(bolt));
  flyer->init_data(launch_point_node->get_global_position(), attack_target->get_flyer_hurt_position(), static_cast<double>(atk),
                   {UnitConstant::GROUP_TYPE_ENUM::ENEMY}, attack_target->walk_vector, true, 0.5, 2.0, BOLT_WEAPON_UID,
                   bolt_values());
  // The bolt carries the ballista as its shooter, so its kills count for the player's side.
  flyer->set_origin_node(this);
  flyer->start();
}

void Ballista0001::follow_bowstrings() {
  // Reads the bolt's current offset, so the strings follow both the release and the slow draw
  // without tracks of their own.
  const engine::Vector2 nock = arrows_node->get_offset() + kStringNock;
  left_string_node->set_point_position(1, nock);
  right_string_node->set_point_position(1, nock);
}

void Ballista0001::show_ammo_count() { ammo_count_node->set_text(std::to_string(ammo_count)); }

}  // namespace sandtable
