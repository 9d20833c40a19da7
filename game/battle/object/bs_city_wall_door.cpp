/*
 * Builds and runs a gate whose state lives in three fields: is_open is the state wanted,
 * is_opening_or_closing tells that a swing is playing, and wall_door_status records the break.
 * Orders flip is_open and the ground block at once, while the leaves catch up through the
 * animation's finished handler. Damage lowers hp, picks the picture frame and, at zero, breaks the
 * gate for good and enables the navigation passage held in GlobalCommonData. The see-through area
 * and the selection flash work apart from all this.
 */
#include "game/battle/object/bs_city_wall_door.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/state/global_common_data.h"

namespace sandtable {

namespace {

namespace DoorStatus = WallConstants::WALL_DOOR_STATUS_ENUM;

constexpr double kPictureHeight = 96.0;
constexpr double kSelectSeconds = 0.6;
constexpr double kBreakSeconds = 0.5;
// The leaves fold up into the arch when open.
constexpr double kOpenLeafScale = 0.12;
// Extents are half sizes: the area is 120 wide and 80 high, and its centre at y -40 puts it
// between y -80 and the gate's origin.
constexpr engine::Vector2 kSeeThroughExtents{60.0, 40.0};
constexpr engine::Vector2 kAttackPoint{-48.0, -4.0};
// Across the whole way under the arch, a little past its foot.
constexpr engine::Vector2 kDoorBlockExtents{64.0, 54.0};
// With half a height of 54, the block reaches from y -96 to y 12 around the gate's origin.
constexpr double kDoorBlockCentreY = -42.0;

engine::Sprite* door_picture(engine::Node& parent, const char* name) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  sprite->set_texture_path(BSCityWallDoor::PICTURE_PATH);
  sprite->set_hframes(static_cast<int>(BSCityWallDoor::DOOR_HP_EFFECT_COUNT));
  // Lifts the centred picture by half its height, so that its foot, not its middle, lies on the
  // parent's origin.
  sprite->set_offset({0.0, -kPictureHeight / 2});
  return sprite;
}

std::shared_ptr<engine::Animation> leaf_swing(double from, double to) {
  engine::AnimationBuilder swing(BSCityWallDoor::OPEN_SECONDS);
  // The track finds its node by name, so the path must match the child made in the constructor.
  // Only y changes; x stays 1.
  swing.property("DoorFront", "scale", {{0.0, engine::Vector2(1.0, from)}, {BSCityWallDoor::OPEN_SECONDS, engine::Vector2(1.0, to)}});
  return swing.build();
}

}  // namespace

void BSCityWallDoor::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BSCityWallDoor>(); });
}

BSCityWallDoor::BSCityWallDoor() {
  set_name("BSCityWallDoor");
  font_build_top_node = create_child<engine::Node2D>("FontBuildTop");
  door_top_node = door_picture(*font_build_top_node, "DoorTop");
  // The arch covers bodies passing under it.
  font_build_top_node->set_z_index(1);
  door_front_node = create_child<engine::Node2D>("DoorFront");
  door_down_node = door_picture(*door_front_node, "DoorDown");
  attack_point_node = create_child<engine::Node2D>("AttackPoint");
  attack_point_node->set_position(kAttackPoint);

  see_through_area_node = create_child<engine::Area2D>("SeeThroughArea");
  see_through_area_node->set_collision_layer(0);
  see_through_area_node->set_collision_mask(BattleCollisionLayers::OBJECT_SEE_THROUGH_MASK);
  see_through_area_node->set_monitorable(false);
  auto box = std::make_shared<engine::RectangleShape2D>();
  box->set_extents(kSeeThroughExtents);
  see_through_area_node->create_child<engine::CollisionShape2D>("CollisionShape2D", box)->set_position({0.0, -kSeeThroughExtents.y});
  see_through_area_node->body_entered.connect(this, &BSCityWallDoor::_on_see_through_body_entered);
  see_through_area_node->body_exited.connect(this, &BSCityWallDoor::_on_see_through_body_exited);

  auto* block = create_child<engine::StaticBody2D>("DoorBlock");
  block->set_collision_layer(1u << BattleCollisionLayers::GROUND_FLOOR_BIT);
  block->set_collision_mask(0);
  auto bar = std::make_shared<engine::RectangleShape2D>();
  bar->set_extents(kDoorBlockExtents);
  door_block_node = block->create_child<engine::CollisionShape2D>("CollisionShape2D", bar);
  door_block_node->set_position({0.0, kDoorBlockCentreY});

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("open", leaf_swing(1.0, kOpenLeafScale));
  animation_player_node->add_animation("close", leaf_swing(kOpenLeafScale, 1.0));
  engine::AnimationBuilder door_break(kBreakSeconds);
  door_break.property("DoorFront", "scale", {{0.0, engine::Vector2(1.0, 1.0)}, {kBreakSeconds, engine::Vector2(1.0, kOpenLeafScale)}});
  animation_player_node->add_animation("door_break", door_break.build());
  animation_player_node->animation_finished.connect(this, &BSCityWallDoor::_on_AnimationPlayer_animation_finished);

  // A player of its own lets the flash run without cutting off a swing or the break.
  select_player_node = create_child<engine::AnimationPlayer>();
  select_player_node->set_name("SelectAnimationPlayer");
  engine::AnimationBuilder flash(kSelectSeconds);
  const engine::Color lit(1.4f, 1.3f, 0.8f, 1.0f);
  flash.property("DoorFront/DoorDown", "self_modulate",
                 {{0.0, engine::Color(1, 1, 1, 1)}, {kSelectSeconds / 2, lit}, {kSelectSeconds, engine::Color(1, 1, 1, 1)}});
  select_player_node->add_animation("select", flash.build());
}

void BSCityWallDoor::_ready() {
  hp = hp_max;
  current_door_frame = 0;
  door_top_node->set_frame(0);
  door_down_node->set_frame(0);
}

int64_t BSCityWallDoor::damage_stage(int64_t hp) {
  // With 500 strength to a stage, 3000 gives 6 - 6 = 0, 2999 gives 6 - 5 = 1 and 500 gives 5.
  // Below 500 the division yields 0 or less, so the result would be 6 or more, and min holds it at
  // the last frame, 5.
  return std::min<int64_t>(DOOR_HP_EFFECT_COUNT - 1, DOOR_HP_EFFECT_COUNT - hp / (HP_MAX / DOOR_HP_EFFECT_COUNT));
}

bool BSCityWallDoor::open_or_close_door() {
  // A broken gate hangs open whatever is ordered.
  if (wall_door_status == DoorStatus::DAMAGE) return is_open;
  is_open = !is_open;
  door_block_node->set_disabled(is_open);
  // A running swing is left to finish, and its finished handler then compares it with is_open.
  // Open followed by close in mid-swing plays both in turn; a third order in the same swing
  // cancels the second, and nothing more is played.
  if (!is_opening_or_closing) play_for_state();
  return is_open;
}

void BSCityWallDoor::play_for_state() {
  is_opening_or_closing = true;
  animation_player_node->play(is_open ? "open" : "close");
}

engine::Vector2 BSCityWallDoor::get_attack_point() const { return attack_point_node->get_global_position(); }

int64_t BSCityWallDoor::hurt(int64_t atk) {
  hp -= atk;
  update_door_frame();
  // The status check lets the break happen once; later hits still lower hp and return it.
  if (hp <= 0 && wall_door_status == DoorStatus::ACTIVE) {
    wall_door_status = DoorStatus::DAMAGE;
    // The finished handler returns early for door_break, so the flag of a swing cut off here has
    // to be cleared by hand.
    is_opening_or_closing = false;
    animation_player_node->play("door_break");
    is_open = true;
    door_block_node->set_disabled(true);
    // The way through stays open for good.
    if (auto* passage = dynamic_cast<engine::NavigationRegion2D*>(GlobalCommonData::instance().door_navigation_polygon.get())) {
      passage->set_enabled(true);
    }
  }
  return hp;
}

void BSCityWallDoor::update_door_frame() {
  const int64_t stage = damage_stage(hp);
  if (stage == current_door_frame) return;
  current_door_frame = stage;
  door_top_node->set_frame(static_cast<int>(stage));
  door_down_node->set_frame(static_cast<int>(stage));
}

void BSCityWallDoor::select() { select_player_node->play("select"); }

void BSCityWallDoor::_on_AnimationPlayer_animation_finished(std::string name) {
  if (name == "door_break") return;
  is_opening_or_closing = false;
  if (name != (is_open ? "open" : "close")) play_for_state();
}

void BSCityWallDoor::_on_see_through_body_entered(engine::PhysicsBody2D* /*body*/) {
  // The counter works on the front alone; copying the resulting modulate gives arch and leaves the
  // same look without counting the body twice.
  see_through.enter(*door_front_node);
  font_build_top_node->set_modulate(door_front_node->get_modulate());
}

void BSCityWallDoor::_on_see_through_body_exited(engine::PhysicsBody2D* /*body*/) {
  see_through.leave(*door_front_node);
  font_build_top_node->set_modulate(door_front_node->get_modulate());
}

}  // namespace sandtable
