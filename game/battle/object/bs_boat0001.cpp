/*
 * Sails a boat and takes it through boarding. set_walk_target starts a voyage, which
 * _physics_process carries on tick by tick: steer sets turn and speed, and apply_heading passes
 * the new heading to shapes and pictures. For boarding, choose_enemy_boarding names a target; when
 * the wide hook areas meet, both boats are stopped and a chain is thrown, the hook's arrival
 * starts close_in, and contact of the narrower finish areas lays the deck. action_status decides
 * which of these steps runs, and hook_boat_node must stay alive throughout, or the boarding is
 * called off.
 */
#include "game/battle/object/bs_boat0001.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "engine/physics/geometry_2d.h"
#include "engine/ui/texture_button.h"
#include "game/battle/object/boat_chain.h"
#include "game/battle/object/boat_count_icon.h"
#include "game/battle/object/boat_deck.h"
#include "game/battle/object/boat_part.h"
#include "game/battle/object/bs_ware_animation0002.h"
#include "game/battle/object/hook_check_box.h"
#include "game/battle/object/select_check.h"
#include "game/battle/object/crewed_machine.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace BoatConstants {

// Picks the frame nearest to the heading by adding half a frame before truncating. If frames were
// 10 degrees wide, 4 would give 9 / 10 = frame 0, 6 would give 11 / 10 = frame 1, and -90 would
// become 275, frame 27. One turn at most is added or taken off, which is enough for the angles
// apply_heading passes in.
int heading_frame(double heading_degrees) {
  constexpr double kFrameDegrees = 360.0 / BOAT_FRAME_COUNT;
  double degrees = heading_degrees + kFrameDegrees / 2.0;
  if (degrees < 0.0) degrees += 360.0;
  if (degrees > 360.0) degrees -= 360.0;
  // The remainder catches a sum of exactly 360, which the test above lets through and which would
  // otherwise land one past the last frame.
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
// The three outlines are nested, with the bow towards +x: the hull spans 78 by 14, the finish area
// 90 by 26 and the hook area 136 by 56. Two boats therefore meet with their hook areas first and
// their finish areas later, which gives the chain and the approach their place in between.
const std::vector<engine::Vector2> kHullOutline = {{-38, -7}, {24, -7}, {40, 0}, {24, 7}, {-38, 7}};
const std::vector<engine::Vector2> kHookOutline = {{-64, -28}, {48, -28}, {72, 0}, {48, 28}, {-64, 28}};
const std::vector<engine::Vector2> kFinishOutline = {{-44, -13}, {28, -13}, {46, 0}, {28, 13}, {-44, 13}};
constexpr engine::Vector2 kHoverSize{96.0, 48.0};

HookCheckBox* boat_area(engine::Node& hull, const char* name, const char* shape_name,
                        const std::vector<engine::Vector2>& outline) {
  auto* area = hull.add_child(std::make_unique<HookCheckBox>(name));
  // Layer and mask are the same, so these areas detect one another and nothing on other layers.
  area->set_collision_layer(BattleCollisionLayers::BOAT_AREA);
  area->set_collision_mask(BattleCollisionLayers::BOAT_AREA);
  // polygon_of reads child 0, so this shape must stay the first child of the area.
  area->create_child<engine::CollisionPolygon2D>(shape_name, outline);
  return area;
}

std::vector<engine::Vector2> polygon_of(const HookCheckBox& area) {
  const auto* shape = dynamic_cast<const engine::CollisionPolygon2D*>(area.get_child(0));
  return shape ? shape->get_polygon() : std::vector<engine::Vector2>();
}

// The plain average of the corners, not the centre of the surface. It divides by the number of
// points, so the list must not be empty; _on_finish_area_entered checks that before calling.
engine::Vector2 mean(const std::vector<engine::Vector2>& points) {
  engine::Vector2 sum;
  for (engine::Vector2 point : points) sum += point;
  return sum / static_cast<double>(points.size());
}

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

// Moves by at most one step and lands exactly on the target instead of passing it: with a step of
// 0.5, 2 towards -3 gives 1.5, and 0.3 towards 0 gives 0.
double signed_step_toward(double value, double target, double step) {
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

}  // namespace

void BSBoat0001::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BSBoat0001>(); });
}

BSBoat0001::BSBoat0001() : KinematicBody2D("BSBoat0001") {
  // Soldiers stand aboard, so hulls stop only at stone; boats meet through their areas.
  set_collision_layer(0);
  set_collision_mask(1u << BattleCollisionLayers::GROUND_FLOOR_BIT);
  boat_body_node = heading_sheet(*this, "BoatBody", picture("boat_0001.png"));
  // The hull picture is never rotated here, as its frames already show the heading. This node is
  // rotated instead, so that the part followers under it swing round with the boat.
  part_followers_node = boat_body_node->create_child<engine::Node2D>("PartFollowers");
  // Uses nothing but the boat node itself, but must run before any heading is applied, since
  // pass_frame_to_parts walks the node it creates.
  build_boat_parts();
  selected_effect_node = create_child<engine::Sprite>();
  selected_effect_node->set_name("SelectedEffect");
  selected_effect_node->set_texture_path(MachineLook::SELECT_EFFECT_PATH);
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
  collision_box_node = create_child<engine::CollisionPolygon2D>("CollisionBox", kHullOutline);
  build_boarding_parts();

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("stop_icon_show", fade(0.0f, 1.0f));
  animation_player_node->add_animation("stop_icon_hide", fade(1.0f, 0.0f));
}

// Sets up the two contact areas and the hover controls. The areas report to separate handlers, one
// throwing the hook and the other laying the deck.
void BSBoat0001::build_boarding_parts() {
  hook_check_box_node = boat_area(*boat_body_node, "HookCheckBox", "CollisionPolygon2D", kHookOutline);
  hook_check_box_node->area_entered.connect(this, &BSBoat0001::_on_hook_area_entered);
  hook_finish_check_box_node = boat_area(*boat_body_node, "HookFinishCheckBox", "CollisionBox", kFinishOutline);
  hook_finish_check_box_node->area_entered.connect(this, &BSBoat0001::_on_finish_area_entered);

  enemy_selected_effect_node = create_child<engine::Sprite>();
  enemy_selected_effect_node->set_name("EnemySelectedEffect");
  enemy_selected_effect_node->set_texture_path(MachineLook::SELECT_EFFECT_PATH);
  enemy_selected_effect_node->set_modulate(kEnemyColour);
  enemy_selected_effect_node->set_visible(false);
  select_check_node = add_child(std::make_unique<SelectCheck>());
  // Centres the rectangle on the boat: it runs from -48 to 48 across and from -24 to 24 down.
  select_check_node->set_position(kHoverSize * -0.5);
  select_check_node->set_size(kHoverSize);
  select_check_node->mouse_in_sign.connect(this, &BSBoat0001::_on_select_check_mouse_in);
  select_check_node->mouse_out_sign.connect(this, &BSBoat0001::_on_select_check_mouse_out);
  button_list_node = create_child<engine::Node2D>("ButtonList");
  // Inside the hover rectangle, so that reaching for the button keeps it shown.
  button_list_node->set_position({-12.0, -4.0});
  button_list_node->set_visible(false);
  auto* board = button_list_node->create_child<engine::TextureButton>();
  board->set_name("BoardingButton");
  board->set_normal_texture(engine::load_texture("resource/bs/interface/button/melee_icon.png"));
  // Hands over this boat as the one to be boarded. The button is revealed by hovering, which
  // _on_select_check_mouse_in answers for enemy boats alone.
  board->pressed.connect(*this, [this] { choose_enemy_boarding_sign.emit(this); });
}

// The bow and the stern each hold three pictures drawn for every heading.
void BSBoat0001::build_boat_parts() {
  struct Holder {
    const char* name;
    engine::Vector2 at;
    std::vector<std::pair<const char*, engine::Vector2>> parts;
  };
  const Holder holders[] = {
      {"BoatPart0001", {20.0, 0.0}, {{"BoatPart0004", {0.0, 0.0}}, {"BoatPart0007", {12.0, 3.0}}, {"BoatPart0008", {-10.0, -4.0}}}},
      {"BoatPart0002", {-22.0, 0.0}, {{"BoatPart0003", {-6.0, 0.0}}, {"BoatPart0005", {10.0, 4.0}}, {"BoatPart0006", {8.0, -4.0}}}},
  };
  boat_part_node = create_child<engine::Node2D>("BoatPart");
  for (const Holder& holder : holders) {
    auto* group = boat_part_node->add_child(std::make_unique<BoatPart>(holder.name));
    group->set_position(holder.at);
    // A holder has no picture, so it takes no frame. Its copy follows the position but not the
    // turn.
    group->init_data(false, true, false, true);
    for (const auto& [name, at] : holder.parts) {
      // Strips the prefix to find the picture: "BoatPart0004" leaves "0004" and so
      // boat_part_0004.png. The node names and the file names have to stay in step.
      const std::string file = std::string(name).substr(std::string("BoatPart").size());
      auto* part = group->add_child(std::make_unique<BoatPart>(name, picture(("boat_part_" + file + ".png").c_str())));
      part->set_position(at);
      // The other way round from the holder: these take the frame and the turn, while their place
      // comes from the holder's copy they sit under.
      part->init_data(true, false, true, true);
    }
  }
}

// Goes down two levels, the holders and their parts. Holders ignore the frame because their flag
// is off, and a part that has not been given a copy yet ignores it too.
void BSBoat0001::pass_frame_to_parts(int frame) {
  for (engine::Node* node : boat_part_node->get_children()) {
    auto* part = dynamic_cast<BoatPart*>(node);
    if (!part) continue;
    part->update_frame(frame);
    if (!part->need_handle_children) continue;
    for (engine::Node* child : part->get_children()) {
      if (auto* child_part = dynamic_cast<BoatPart*>(child)) child_part->update_frame(frame);
    }
  }
}

// Records the side and the index that the boarding signals report. A player boat keeps the look
// from the constructor; an enemy boat is recoloured and turned to face left.
void BSBoat0001::init_data(UnitConstant::GROUP_TYPE_ENUM::Value group, int64_t index) {
  group_type = group;
  boat_index = index;
  if (group != UnitConstant::GROUP_TYPE_ENUM::ENEMY) return;
  boat_flag_node->set_modulate(kEnemyColour);
  // This sends the frame to the parts as well, which reaches their copies only if those are
  // already placed. An unchanged frame is not sent again later.
  apply_heading({-1.0, 0.0});
  for (engine::Sprite* icon : {static_cast<engine::Sprite*>(remote_count_icon_node),
                               static_cast<engine::Sprite*>(melee_count_icon_node), boat_stop_icon_node}) {
    icon->set_texture_path(kEnemyBackground);
  }
}

// A key that is absent counts as 0, so a partial dictionary clears the other number rather than
// leaving it alone.
void BSBoat0001::update_unit_count(const engine::Dictionary& counts) {
  update_melee_count(counts.get("melee", 0).as_int());
  update_remote_count(counts.get("remote", 0).as_int());
}

void BSBoat0001::update_remote_count(int64_t count) { remote_count_icon_node->update_count(count); }

void BSBoat0001::update_melee_count(int64_t count) { melee_count_icon_node->update_count(count); }

void BSBoat0001::selected() { selected_effect_node->set_visible(true); }

void BSBoat0001::select_cancel() { selected_effect_node->set_visible(false); }

// Refused while movement is forbidden, as it is from the throw of the hook until allow_move. The
// starting push matters because steer takes a zero walk_vector as the end of a voyage and would go
// idle on the first tick.
void BSBoat0001::set_walk_target(engine::Vector2 target) {
  if (!is_allow_move) {
    engine::print_debug("船只不允许移动");
    return;
  }
  // A boat at rest gets under way at once, so that it counts as moving.
  if (walk_vector == engine::Vector2()) walk_vector = {1.0, 0.0};
  // Clears a brake left by an earlier arrival or by forbid_move, so that a boat still slowing down
  // picks up speed again.
  need_brake = false;
  move_target = target;
  action_status = State::MOVE;
}

// Lifts the ban but starts nothing: a brake that is still on stays on until the boat has stopped
// or a new target is set.
void BSBoat0001::allow_move() {
  is_allow_move = true;
  animation_player_node->play("stop_icon_hide");
}

// Does not halt the boat on the spot. New targets are refused from now on, and steer lets the
// present speed run out.
void BSBoat0001::forbid_move() {
  is_allow_move = false;
  animation_player_node->play("stop_icon_show");
  need_brake = true;
}

void BSBoat0001::_physics_process(double /*delta*/) {
  // Comes first because close_in uses hook_boat_node without a check of its own. If the target is
  // gone in the middle of a boarding, the rest of the tick is skipped.
  if (is_allow_boarding && !engine::is_alive(hook_boat_node)) {
    end_orphaned_boarding();
    return;
  }
  if (action_status == State::MOVE) {
    // The counter advances only while sailing, so a boat at rest lays no wake.
    if (CommonUtils::counter_is_true(++counter, WARE_ANIMATION_CREATE_COUNTER)) lay_wake();
    if (steer()) move_target = engine::Vector2();
  }
  if (action_status == State::HOOK_CLOSE_TO) close_in();
}

// Runs one tick of sailing and returns true on the tick that finds the boat stopped. Near the
// target it switches to braking and no longer turns towards it, since otherwise the boat would
// circle or jitter around the point.
bool BSBoat0001::steer() {
  engine::Vector2 heading = current_angle_vector;
  if (get_global_position().distance_squared_to(move_target) < PREVENT_SHAKING_SQUARE && !need_brake) {
    need_brake = true;
  } else if (!need_brake) {
    turn_toward_target(heading);
  }
  // Tested before any movement, so the tick that brakes the speed down to zero still returns false
  // and the next one ends the voyage.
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
    // The speed is eased towards the heading rather than set to it, so the boat drifts a little
    // through a turn instead of changing course at once.
    walk_vector = walk_vector.move_toward(current_angle_vector * SPEED_MAX, ACCELERATION);
  }
  // What is left of the motion becomes the speed for the next tick. If it comes back as zero, the
  // voyage ends there, even short of the target.
  walk_vector = move_and_slide(walk_vector);
  return false;
}

// Adjusts the turning rate, in degrees per tick, and returns the resulting heading through the
// parameter; the caller applies it. The rate builds up towards its limit while the angle left is
// large and runs down when that angle is within EASE_TICKS ticks of turning at the present rate.
void BSBoat0001::turn_toward_target(engine::Vector2& heading) {
  // Measured from the target's direction to the heading, so the turn needed has the opposite sign.
  // Heading (1, 0) with the target along (0, 1) gives -90, and the rate grows towards
  // +ANGLE_CHANGE_MAX.
  const double away = (move_target - get_global_position()).angle_to(current_angle_vector) * 180.0 / M_PI;
  if (std::fabs(away) > EASE_TICKS * std::fabs(angle_change_pre_degree)) {
    angle_change_pre_degree =
        signed_step_toward(angle_change_pre_degree, away < 0.0 ? ANGLE_CHANGE_MAX : -ANGLE_CHANGE_MAX, ANGLE_CHANGE_ACCELERATION);
  } else if (std::fabs(angle_change_pre_degree) <= ANGLE_CHANGE_ACCELERATION) {
    // A rate this small is dropped to zero, so the boat runs straight instead of wavering about
    // the line.
    angle_change_pre_degree = 0.0;
  } else {
    angle_change_pre_degree = signed_step_toward(angle_change_pre_degree, 0.0, ANGLE_CHANGE_ACCELERATION);
  }
  heading = current_angle_vector.rotated(angle_change_pre_degree * M_PI / 180.0);
}

// The one place where the heading changes. Shapes and followers turn by the exact angle at every
// change, while the pictures change only when the heading crosses into another frame.
void BSBoat0001::apply_heading(engine::Vector2 heading) {
  if (heading == current_angle_vector) return;
  current_angle_vector = heading;
  for (engine::Node2D* shape : std::initializer_list<engine::Node2D*>{collision_box_node, hook_check_box_node,
                                                                      hook_finish_check_box_node, part_followers_node}) {
    shape->set_rotation(heading.angle());
  }
  const int frame = BoatConstants::heading_frame(heading.angle() * 180.0 / M_PI);
  // Small turns within one frame end here, which spares the walk through all the parts.
  if (frame == part_frame) return;
  part_frame = frame;
  boat_body_node->set_frame(frame);
  boat_flag_node->set_frame(frame);
  pass_frame_to_parts(frame);
}

// Three rows of five ripples behind the boat, across its heading.
void BSBoat0001::lay_wake() {
  // Ripples are added beside the boat, not under it, so they stay on the water while it sails on.
  engine::Node* parent = get_parent();
  if (!parent) return;
  const engine::Vector2 across = current_angle_vector.rotated(M_PI / 2.0);
  for (double offset = WARE_CREATE_OFFSET_FROM; offset > WARE_CREATE_OFFSET_TO; offset -= 20.0) {
    const engine::Vector2 row = get_global_position() + current_angle_vector * (WARE_POINT_AHEAD + offset);
    // The centre first and then pairs out to 48 px on both sides, a row 96 px wide.
    for (const double side : {0.0, 48.0, -48.0, 24.0, -24.0}) {
      auto* ripple = parent->add_child(std::make_unique<BsWareAnimation0002>());
      ripple->set_global_position(row + across * side);
      ripple->set_global_rotation(get_heading_rotation());
    }
  }
}

// Turns each corner by the heading and then adds the boat's position. With the boat at (100, 100)
// heading along (0, 1), the hook area's tip (72, 0) becomes (0, 72) and then (100, 172). This
// holds because the areas sit at the boat's own origin.
std::vector<engine::Vector2> BSBoat0001::to_field(const std::vector<engine::Vector2>& outline) const {
  std::vector<engine::Vector2> points;
  for (engine::Vector2 point : outline) points.push_back(point.rotated(get_heading_rotation()) + get_global_position());
  return points;
}

std::vector<engine::Vector2> BSBoat0001::get_hook_check_box_polygon() const { return to_field(polygon_of(*hook_check_box_node)); }

std::vector<engine::Vector2> BSBoat0001::get_hook_finish_check_box_polygon() const {
  return to_field(polygon_of(*hook_finish_check_box_node));
}

// Orders this boat to board the given one; null is ignored. Permission and target are stored
// before monitoring restarts, because _on_hook_area_entered turns away any contact that does not
// match them. The course is set for where the enemy is now and is not updated if it moves.
void BSBoat0001::choose_enemy_boarding(BSBoat0001* enemy) {
  if (!enemy) return;
  is_allow_boarding = true;
  hook_boat_node = enemy;
  // Off and on again, so that a boat already inside is reported anew.
  hook_check_box_node->set_monitoring(false);
  hook_check_box_node->set_monitoring(true);
  set_walk_target(enemy->get_global_position());
}

// Withdraws the boarding order only. The chain, the deck, action_status and the ban on moving are
// left to the caller.
void BSBoat0001::hook_to_freedom() {
  is_allow_boarding = false;
  hook_boat_node.reset();
}

// Works with either, both or neither present. The references are dropped at once, so a deck that
// is still fading out does not keep _on_hook_area_entered from throwing a new hook.
void BSBoat0001::delete_boat_chain_and_deck() {
  if (engine::is_alive(boat_chain_instance)) boat_chain_instance->delete_chain();
  if (engine::is_alive(boat_deck_instance)) boat_deck_instance->delete_deck();
  boat_chain_instance.reset();
  boat_deck_instance.reset();
}

void BSBoat0001::_on_hook_area_entered(engine::Area2D* area) {
  auto* box = dynamic_cast<HookCheckBox*>(area);
  // Only player boats with a boarding order throw a hook, so two boats in contact do not both
  // start one.
  if (!box || group_type != UnitConstant::GROUP_TYPE_ENUM::PLAYER || !is_allow_boarding) return;
  // Areas of other boats passing by are ignored; the owner of the area must be the chosen target.
  if (!engine::is_alive(hook_boat_node) || box->get_boat_node() != hook_boat_node.get()) return;
  // The target's second area entering the same tick throws no second hook.
  if (engine::is_alive(boat_chain_instance) || engine::is_alive(boat_deck_instance)) return;
  hook_out(*area);
}

// Stops both boats, throws the chain and then announces the boarding, so listeners to the signal
// find the boats already barred from moving.
void BSBoat0001::hook_out(engine::Area2D& area) {
  forbid_move();
  hook_boat_node->forbid_move();
  BoatChain* chain = add_child(std::make_unique<BoatChain>());
  boat_chain_instance = chain;
  const engine::Vector2 from = get_global_position();
  const engine::Vector2 to = area.get_global_position();
  // The throw is given by its midpoint: from (0, 0) to (100, 0) the centre is (50, 0) and the
  // direction (100, 0). Its length is CHAIN_LENGTH, whatever the distance between the boats.
  chain->shoot02((from + to) / 2.0, to - from, CHAIN_LENGTH);
  chain->hook_finish_sign.connect(this, &BSBoat0001::_on_chain_hook_finish);
  boat_boarding_begin_sign.emit(group_type, boat_index, hook_boat_node->group_type, hook_boat_node->boat_index);
}

// Until now the boat was still braking under steer; this status ends that and hands the movement
// to close_in.
void BSBoat0001::_on_chain_hook_finish() { action_status = State::HOOK_CLOSE_TO; }

// Pulls this boat straight at the target at a fixed speed, without turning it, while the target is
// left where it is. The direction is worked out anew each tick, and the pull lasts until
// _on_finish_area_entered changes the status.
void BSBoat0001::close_in() {
  const engine::Vector2 towards = (hook_boat_node->get_global_position() - get_global_position()).normalized();
  move_and_slide(towards * HOOK_BOAT_SPEED);
}

// Lays the deck once the finish areas touch. The outline it reports, in battlefield coordinates,
// is built up from the two finish areas and then the deck.
void BSBoat0001::_on_finish_area_entered(engine::Area2D* area) {
  auto* box = dynamic_cast<HookCheckBox*>(area);
  if (!box || (action_status != State::HOOKING && action_status != State::HOOK_CLOSE_TO)) return;
  if (!engine::is_alive(hook_boat_node) || box->get_boat_node() != hook_boat_node.get()) return;
  BSBoat0001& target = *hook_boat_node;
  // Set before anything else, so that a further contact fails the status check above and no second
  // deck is laid.
  action_status = State::PUT_DECK;
  const std::vector<std::vector<engine::Vector2>> hulls =
      engine::Geometry2D::merge_polygons(get_hook_finish_check_box_polygon(), target.get_hook_finish_check_box_polygon());
  const std::vector<std::vector<engine::Vector2>> contact =
      engine::Geometry2D::intersect_polygons(get_hook_check_box_polygon(), target.get_hook_check_box_polygon());
  // Without an overlap of the hook areas the boats' midpoint stands in for the contact point.
  const engine::Vector2 contact_point =
      contact.empty() || contact.front().empty() ? (get_global_position() + target.get_global_position()) / 2.0
                                                 : mean(contact.front());
  BoatDeck* deck = add_child(std::make_unique<BoatDeck>());
  boat_deck_instance = deck;
  if (engine::is_alive(boat_chain_instance)) boat_chain_instance->delete_chain();
  boat_chain_instance.reset();
  // Place and angle must be set before get_global_polygon is read below, as it uses the deck's
  // transform at that moment.
  deck->set_global_position(contact_point);
  // The deck's long side lies along its x axis, so this angle makes it reach from one boat to the
  // other.
  deck->set_global_rotation((target.get_global_position() - get_global_position()).angle());
  // Only the first merged polygon is used. With no result, this boat's own finish area stands in,
  // and the merge with the deck below likewise replaces the outline only if it yields something.
  std::vector<engine::Vector2> outline = hulls.empty() ? get_hook_finish_check_box_polygon() : hulls.front();
  const std::vector<std::vector<engine::Vector2>> joined = engine::Geometry2D::merge_polygons(outline, deck->get_global_polygon());
  if (!joined.empty()) outline = joined.front();
  boat_boarding_success_sign.emit(outline, group_type, boat_index, target.group_type, target.boat_index);
}

// Clears up after the target has vanished and makes the boat usable again. Dropping the order also
// keeps _physics_process from coming back here on the next tick.
void BSBoat0001::end_orphaned_boarding() {
  delete_boat_chain_and_deck();
  hook_to_freedom();
  action_status = State::IDLE;
  allow_move();
}

// Hovering reveals the marker and the boarding button on enemy boats; a player boat does not
// react.
void BSBoat0001::_on_select_check_mouse_in() {
  if (group_type != UnitConstant::GROUP_TYPE_ENUM::ENEMY) return;
  enemy_selected_effect_node->set_visible(true);
  button_list_node->set_visible(true);
}

void BSBoat0001::_on_select_check_mouse_out() {
  if (group_type != UnitConstant::GROUP_TYPE_ENUM::ENEMY) return;
  enemy_selected_effect_node->set_visible(false);
  button_list_node->set_visible(false);
}

}  // namespace sandtable
