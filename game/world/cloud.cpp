/*
 * Drifts a cloud picture and its shadow across the map on one moving body. Entering the scene
 * picks a random picture pair and starts the drift, which then advances in the physics step. Zoom
 * changes the opacity of the cloud picture and leaves the shadow alone.
 */
#include "game/world/cloud.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/sprite.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace {

// The shadow falls on the ground below and to the side of the cloud.
constexpr engine::Vector2 kShadeOffset{80, 160};

}  // namespace

Cloud::Cloud() : Node2D("Cloud") {
  cloud_node = create_child<engine::KinematicBody2D>("Cloud");
  // With no layer and no mask the body meets nothing, so the drift is never blocked.
  cloud_node->set_collision_layer(0);
  cloud_node->set_collision_mask(0);
  shade_node = cloud_node->create_child<engine::Sprite>();
  shade_node->set_name("Shade");
  shade_node->set_position(kShadeOffset);
  cloud_origin_node = cloud_node->create_child<engine::Sprite>();
  cloud_origin_node->set_name("CloudOrigin");
}

void Cloud::_ready() {
  init_data();
  start();
}

void Cloud::init_data() {
  // The remainder plus 1 gives 1 or 2 for a CLOUD_TOTAL of 2. One number serves both files, so the
  // shadow matches its cloud.
  const uint32_t number = CommonUtils::cosmetic_random().randi() % CLOUD_TOTAL + 1;
  const std::string stem = "resource/background/cloud/cloud_" + std::to_string(number);
  CommonUtils::update_texture(*cloud_origin_node, stem + ".png");
  CommonUtils::update_texture(*shade_node, stem + "_shade.png");
}

void Cloud::update_by_zoomx(double zoom) {
  // Invisible up to a zoom of 1.3, 0.5 at 1.8, and held at 0.75 from 2.05 on.
  const double opacity = std::clamp(zoom - 1.3, 0.0, 0.75);
  cloud_origin_node->set_modulate(engine::Color(1, 1, 1, static_cast<float>(opacity)));
}

// The inner body moves while this node stays put, so the cloud's place has to be read from the
// body.
engine::Vector2 Cloud::get_cloud_position() const { return cloud_node->get_global_position(); }

void Cloud::_physics_process(double /*delta*/) {
  if (is_start) cloud_node->move_and_slide(MOVE_VECTOR);
}

}  // namespace sandtable
