// What the physics benchmarks share: a seeded generator and the walls of a battle field.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_rng.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/geometry_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/node2d.h"

namespace bench {

// A border round width × height, 40 walls of offset polylines 4 px thick and 30 blocks, on
// `layer_bit`, all under `parent`, placed by `rng`.
inline void build_walls(engine::Node2D* parent, double width, double height, int layer_bit, Rng& rng) {
  using namespace engine;
  // Mask 0 means the walls look for nothing themselves; other bodies find them by their layer. A
  // layer_bit of 3 gives 1u << 3 = 8, and the bit must stay within 0 to 31 for the shift to be
  // defined.
  auto wall_body = [&](const char* name) {
    auto body = std::make_unique<StaticBody2D>(name);
    body->set_collision_layer(1u << layer_bit);
    body->set_collision_mask(0);
    return body;
  };
  auto border = wall_body("Border");
  const double t = 20;
  // Read as centre and half extents, the top side covers y from -40 to 0 and x from -20 to width +
  // 20, so inner faces lie on the field's edge and the sides overlap at the corners.
  const struct {
    Vector2 c, e;
  } sides[] = {{{width / 2, -t}, {width / 2 + t, t}},
               {{width / 2, height + t}, {width / 2 + t, t}},
               {{-t, height / 2}, {t, height / 2 + t}},
               {{width + t, height / 2}, {t, height / 2 + t}}};
  for (const auto& s : sides) {
    auto* shape = border->create_child<CollisionShape2D>("Side", std::make_shared<RectangleShape2D>(s.e));
    shape->set_position(s.c);
  }
  parent->add_child(std::move(border));
  auto walls = wall_body("Walls");
  for (int i = 0; i < 40; ++i) {
    std::vector<Vector2> line;
    // Each draw moves the generator on, so adding or reordering one shifts everything placed after
    // it for the same seed.
    Vector2 p{rng.uniform(200, width - 200), rng.uniform(200, height - 200)};
    line.push_back(p);
    for (int k = 0; k < 3; ++k) {
      p += Vector2::from_angle(rng.uniform(0, TAU)) * rng.uniform(60, 160);
      line.push_back(p);
    }
    // An offset of 2 to either side gives the 4 px. The result is a list, and each polygon in it
    // becomes a shape of its own.
    for (const auto& poly : Geometry2D::offset_polyline(line, 2.0, 0.25)) {
      walls->create_child<CollisionPolygon2D>("Wall", poly);
    }
  }
  for (int i = 0; i < 30; ++i) {
    auto* block = walls->create_child<CollisionShape2D>(
        "Block", std::make_shared<RectangleShape2D>(Vector2{rng.uniform(15, 40), rng.uniform(15, 40)}));
    block->set_position({rng.uniform(100, width - 100), rng.uniform(100, height - 100)});
  }
  parent->add_child(std::move(walls));
}

}  // namespace bench
