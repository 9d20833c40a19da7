// A seeded walkable mesh of the world kind: a large field with many small obstacles (woods,
// rocks, houses) and rivers that cross it, broken by fords. Shared by the navigation tests
// and navigation_bench.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_rng.h"
#include "engine/navigation/navigation_polygon.h"
#include "engine/physics/geometry_2d.h"

namespace world_navigation_map {

using bench::Rng;

struct Size {
  double width, height;
  int obstacles, rivers;
};

inline constexpr Size kWorld{10800, 8000, 3000, 6};

// The outline and obstacles, not yet built into polygons.
inline std::shared_ptr<engine::NavigationPolygon> outlines(const Size& size, uint64_t seed = 2024) {
  using engine::Vector2;
  auto poly = std::make_shared<engine::NavigationPolygon>();
  poly->add_outline({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}});
  Rng rng{seed};
  for (int i = 0; i < size.obstacles; ++i) {
    const Vector2 c{rng.uniform(40, size.width - 40), rng.uniform(40, size.height - 40)};
    const int sides = 3 + static_cast<int>(rng.next() % 6);
    const double r = rng.uniform(10, 40), spin = rng.uniform(0, engine::TAU);
    std::vector<Vector2> pts;
    for (int k = 0; k < sides; ++k) {
      pts.push_back(c + Vector2::from_angle(spin + engine::TAU * k / sides) * (r * rng.uniform(0.7, 1.3)));
    }
    poly->add_obstacle(std::move(pts));
  }
  // Rivers run from the top edge to the bottom one, meandering, as reaches between fords.
  for (int river = 0; river < size.rivers; ++river) {
    double x = (river + 0.5) * size.width / size.rivers;
    std::vector<Vector2> reach{{x, -20}};
    for (double y = 200; y < size.height + 200; y += 200) {
      x += rng.uniform(-120, 120);
      reach.push_back({x, y});
      if (rng.next() % 5 == 0 || y + 200 >= size.height + 200) {
        for (const auto& piece : engine::Geometry2D::offset_polyline(reach, 18, 2.0)) poly->add_obstacle(piece);
        reach.clear();
        y += 60;  // the ford
        reach.push_back({x, y});
      }
    }
  }
  return poly;
}

}  // namespace world_navigation_map
