/*
 * Builds two boat scenes: a hull that turns by itself, and one where that hull's follower drives a
 * separate mast. The hull's turning reaches the mast through the follower's rotation, while a
 * creeping body sets the follower's position every tick.
 */
#include "game/start/dev/boat_dev_scenes.h"

#include <cmath>

#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "game/battle/object/boat_part.h"
#include "game/battle/object/bs_boat0001.h"

namespace sandtable {

namespace {

constexpr int kSheetColumns = 8;
constexpr double kBodyRadius = 6.0;
const engine::Color kBodyColour{0.95f, 0.85f, 0.3f, 1.0f};

}  // namespace

BoatHullTest::BoatHullTest() : Node2D("Boat") {
  set_position(CENTRE);
  boat_body_node = create_child<engine::Sprite>();
  boat_body_node->set_name("BoatBody");
  boat_body_node->set_texture_path(std::string(BoatPart::FOLDER) + "boat_0001.png");
  boat_body_node->set_hframes(kSheetColumns);
  // The sheet has 8 frames to a row, so the rows are the total over 8; a count of 32 would give 4.
  boat_body_node->set_vframes(BoatConstants::BOAT_FRAME_COUNT / kSheetColumns);
}

void BoatHullTest::_physics_process(double /*delta*/) {
  // A fixed step per tick, whatever the delta: at half a degree, a full turn takes 720 ticks.
  boat_body_node->set_rotation(boat_body_node->get_rotation() + TURN_DEGREES_PER_TICK * M_PI / 180.0);
}

BoatFollowerBody::BoatFollowerBody(engine::RemoteTransform2D& follower) : KinematicBody2D("FollowerBody"), follower_(follower) {}

void BoatFollowerBody::_physics_process(double /*delta*/) {
  set_position(get_position() + engine::Vector2(1.0, 0.0));
  // The follower is a child of the turning hull sprite, which would swing it round the hull's
  // centre. Setting its global position each tick cancels that swing but leaves the inherited
  // rotation.
  follower_.set_global_position(get_global_position());
}

void BoatFollowerBody::_draw() { draw_circle({}, kBodyRadius, kBodyColour); }

BoatFollowerTest::BoatFollowerTest() : Node2D("BoatFollowerTest") {}

void BoatFollowerTest::_ready() {
  auto* layer = create_child<engine::YSort>();
  layer->set_name("BoatLayer");
  hull_node = layer->add_child(std::make_unique<BoatHullTest>());
  mast_node = layer->add_child(std::make_unique<BoatPart>("BoatPart0004", std::string(BoatPart::FOLDER) + "boat_part_0004.png"));
  auto* follower = hull_node->get_boat_body()->create_child<engine::RemoteTransform2D>();
  follower->set_name("Follower");
  follower->set_remote_path(mast_node->get_path());
  // The body keeps a reference to the follower, so the follower is made first and must live as
  // long as the body ticks.
  body_node = add_child(std::make_unique<BoatFollowerBody>(*follower));
  body_node->set_position(BODY_START);
  body_node->set_z_index(-1);  // under the mast it carries
  // Places the mast at the body's start at once, without waiting for the first physics tick.
  follower->set_global_position(BODY_START);
  follower->force_update();
}

}  // namespace sandtable
