/*
 * Checks path finding over navigation meshes built from outlines, obstacles and regions. Most
 * tests build a polygon, turn its outlines into a mesh, hang it under the navigation node as a
 * region, and then ask for paths. The answers are judged by their corner points, their length, and
 * whether they cut through blocked rectangles. Later tests switch regions on and off, try many
 * obstacles with fixed pseudo-random numbers, and compare lengths on a large mesh with recorded
 * ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "bench/world_navigation_map.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/geometry_2d.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

// Corner 0 is the smallest and corner 2 the largest, which the maze test relies on when it reads
// the bounds back from an obstacle.
std::vector<Vector2> rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

double path_length(const std::vector<Vector2>& path) {
  double len = 0;
  // Starts at 1 so that an empty path or a single point has length 0.
  for (size_t i = 1; i < path.size(); ++i) len += path[i - 1].distance_to(path[i]);
  return len;
}

// True when some point of the path lies strictly inside the rectangle.
bool crosses(const std::vector<Vector2>& path, double x0, double y0, double x1, double y1) {
  for (size_t i = 1; i < path.size(); ++i) {
    // Looks at 201 evenly spaced points on each segment, both ends included. The small margin lets
    // a path run along an edge or touch a corner, as shortest paths do.
    for (int k = 0; k <= 200; ++k) {
      const Vector2 p = path[i - 1].lerp(path[i], k / 200.0);
      if (p.x > x0 + 1e-6 && p.x < x1 - 1e-6 && p.y > y0 + 1e-6 && p.y < y1 - 1e-6) return true;
    }
  }
  return false;
}

class NavigationTest : public ::testing::Test {
 protected:
  // The navigation node owns the new region; the pointer returned is for switching or moving it
  // later.
  NavigationRegion2D* region(std::shared_ptr<NavigationPolygon> poly, const std::string& name = "Region") {
    auto r = std::make_unique<NavigationRegion2D>(name);
    r->set_navigation_polygon(std::move(poly));
    return nav->add_child(std::move(r));
  }

  // Must stay declared before nav, whose initialiser already uses the tree.
  SceneTree tree;
  Navigation2D* nav = tree.get_root()->create_child<Navigation2D>("Navigation2D");
};

}  // namespace

TEST_F(NavigationTest, PathGoesRoundAHoleThroughItsCorners) {
  auto poly = std::make_shared<NavigationPolygon>();
  poly->add_outline(rect(0, 0, 1000, 1000));
  poly->add_outline(rect(400, 300, 600, 700));  // nested: a hole
  poly->make_polygons_from_outlines();
  region(poly);
  const auto path = nav->get_simple_path({100, 500}, {900, 500});
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path.front(), Vector2(100, 500));
  EXPECT_EQ(path.back(), Vector2(900, 500));
  // The hole spans y 300 to 700 and the path starts at 500, so both ways round are equally short.
  // The test accepts either, 200 away, and then asks that both corners lie on the same side.
  EXPECT_NEAR(std::fabs(path[1].y - 500), 200, 1e-6);
  EXPECT_NEAR(path[1].x, 400, 1e-6);
  EXPECT_NEAR(path[2].x, 600, 1e-6);
  EXPECT_NEAR(path[1].y, path[2].y, 1e-6);
  // Two slanted legs of about 360.56 and the hole's width of 200, about 921.11 together.
  EXPECT_NEAR(path_length(path), 2 * std::hypot(300, 200) + 200, 1e-6);
  EXPECT_FALSE(crosses(path, 400, 300, 600, 700));

  // Not optimised: the midpoints of the crossed edges, still going round.
  const auto raw = nav->get_simple_path({100, 500}, {900, 500}, false);
  // Without optimising, the number of points depends on how the mesh was cut up, so just a minimum
  // is asked for.
  EXPECT_GE(raw.size(), 3u);
  EXPECT_FALSE(crosses(raw, 400, 300, 600, 700));
}

TEST_F(NavigationTest, OverlappingObstaclesAreCutOut) {
  auto poly = std::make_shared<NavigationPolygon>();
  poly->add_outline(rect(0, 0, 1000, 1000));
  poly->add_obstacle(rect(300, 100, 500, 900));
  poly->add_obstacle(rect(450, 0, 700, 500));  // overlaps the first and the border
  poly->make_polygons_from_outlines();
  region(poly);
  const auto path = nav->get_simple_path({100, 300}, {900, 300});
  ASSERT_GE(path.size(), 3u);
  EXPECT_FALSE(crosses(path, 300, 100, 500, 900));
  EXPECT_FALSE(crosses(path, 450, 0, 700, 500));
  // The second obstacle reaches the top border and joins the first, so there is no way over them.
  // The path has to pass under the first one, whose lower edge is at 900.
  EXPECT_GT(path[1].y, 899.0);  // round the bottom
}

TEST_F(NavigationTest, OutsidePointsAreClampedToTheMesh) {
  auto poly = std::make_shared<NavigationPolygon>();
  poly->add_outline(rect(0, 0, 1000, 1000));
  poly->make_polygons_from_outlines();
  region(poly);
  // Both ends lie outside: x -100 is pulled to 0 and x 1500 to 1000, each keeping its y. What
  // remains is a straight line of two points.
  const auto path = nav->get_simple_path({-100, 500}, {1500, 600});
  ASSERT_EQ(path.size(), 2u);
  EXPECT_NEAR(path[0].x, 0, 1e-9);
  EXPECT_NEAR(path[0].y, 500, 1e-9);
  EXPECT_NEAR(path[1].x, 1000, 1e-9);
  EXPECT_NEAR(path[1].y, 600, 1e-9);
  EXPECT_EQ(nav->get_closest_point({500, -20}), Vector2(500, 0));
  // A point far away is clamped too.
  EXPECT_EQ(nav->get_closest_point({1e7, 500}), Vector2(1000, 500));
  // So far that its cell number fits no int: a point of the nearest side (from there the
  // reals cannot tell its points apart).
  for (const auto& [far, side_x, side_y] : {std::tuple{Vector2(1e15, 500), 1000.0, -1.0},
                                            std::tuple{Vector2(500, -1e15), -1.0, 0.0},
                                            std::tuple{Vector2(-1e15, 500), 0.0, -1.0}}) {
    const Vector2 closest = nav->get_closest_point(far);
    // A negative side means that this coordinate isn't checked. For (500, -1e15) the closest y
    // must be 0, while x may be anywhere on that side.
    if (side_x >= 0) {
      EXPECT_EQ(closest.x, side_x);
    }
    if (side_y >= 0) {
      EXPECT_EQ(closest.y, side_y);
    }
    EXPECT_TRUE(closest.x >= 0 && closest.x <= 1000 && closest.y >= 0 && closest.y <= 1000);
    // A path from such a far point must still be found, starting from its clamped place.
    EXPECT_FALSE(nav->get_simple_path(far, {500, 500}).empty());
  }
  // Start and end in one spot: the spot twice.
  const auto same = nav->get_simple_path({10, 10}, {10, 10});
  EXPECT_EQ(same, (std::vector<Vector2>{{10, 10}, {10, 10}}));
}

TEST_F(NavigationTest, NoPathBetweenTwoIslands) {
  auto poly = std::make_shared<NavigationPolygon>();
  poly->add_outline(rect(0, 0, 400, 400));
  // Leaves a gap from x 400 to 600 with no mesh, while both islands belong to one polygon. Sharing
  // a region doesn't make them connected.
  poly->add_outline(rect(600, 0, 1000, 400));
  poly->make_polygons_from_outlines();
  region(poly);
  EXPECT_TRUE(nav->get_simple_path({100, 100}, {900, 100}).empty());
  EXPECT_EQ(nav->get_simple_path({100, 100}, {300, 300}).size(), 2u);
  // An end in the water nearest the far island is not reachable either.
  EXPECT_TRUE(nav->get_simple_path({100, 100}, {950, 500}).empty());
}

TEST_F(NavigationTest, GateRegionSwitchedOffAndOnChangesThePath) {
  // Two halves of a field with a wall between them (x 500..600), a gate passage in the wall
  // and a long way round at the bottom.
  auto left = std::make_shared<NavigationPolygon>();
  // This side is one long edge, while the gate touches just 100 units of it, so regions must join
  // along parts of edges too.
  left->add_outline(rect(0, 0, 500, 1000));
  left->make_polygons_from_outlines();
  auto right = std::make_shared<NavigationPolygon>();
  right->add_outline(rect(600, 0, 1100, 1000));
  right->make_polygons_from_outlines();
  auto bottom = std::make_shared<NavigationPolygon>();
  bottom->add_outline(rect(500, 950, 600, 1000));
  bottom->make_polygons_from_outlines();
  auto gate = std::make_shared<NavigationPolygon>();
  gate->add_outline(rect(0, 0, 100, 100));
  gate->make_polygons_from_outlines();
  region(left, "Left");
  region(right, "Right");
  region(bottom, "Bottom");
  NavigationRegion2D* gate_region = region(gate, "Gate");
  // Moves the square from its own frame to x 500 to 600 and y 450 to 550, exactly filling the
  // wall's width.
  gate_region->set_position({500, 450});  // in the region's own frame

  const Vector2 from{250, 500}, to{850, 500};
  auto open = nav->get_simple_path(from, to);
  // Start, gate and goal all lie at y 500, so an open gate gives a straight line.
  EXPECT_EQ(open, (std::vector<Vector2>{from, to}));
  gate_region->set_enabled(false);
  auto shut = nav->get_simple_path(from, to);
  ASSERT_GE(shut.size(), 4u);
  // Round the bottom the path has two legs of about 514.8 and one of 100, some 1129.6 in total,
  // against 600 through the gate.
  EXPECT_GT(path_length(shut), 1000.0);
  EXPECT_NEAR(shut[1].y, 950, 1e-6);
  EXPECT_FALSE(crosses(shut, 500, 0, 600, 950));
  gate_region->set_enabled(true);
  EXPECT_EQ(nav->get_simple_path(from, to), open);
  // One build has to serve all three queries; switching a region changes which parts may be used,
  // not the mesh.
  EXPECT_EQ(nav->get_build_count(), 1u) << "a gate's switch rebuilt the mesh";
  // Taking the way round away as well leaves no path while the gate is shut.
  gate_region->set_enabled(false);
  // Child 2 is the bottom region, the third one added. It goes away when the queued deletions run
  // on the next line, so the query has to come after that.
  nav->get_child(2)->queue_free();
  tree.delete_queued();
  EXPECT_TRUE(nav->get_simple_path(from, to).empty());
}

TEST_F(NavigationTest, PathsStayInsideOnAMazeOfObstacles) {
  auto poly = std::make_shared<NavigationPolygon>();
  poly->add_outline(rect(0, 0, 2000, 1200));
  // A fixed start makes the obstacles and the queries the same on each run; the unsigned products
  // wrap around by design.
  uint64_t s = 99;
  std::vector<std::vector<Vector2>> obstacles;
  for (int i = 0; i < 60; ++i) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the obstacles within the outline: x is at most 1899 plus a width of 99, and y at most
    // 1099 plus a height of 30.
    const double x = 100 + static_cast<double>((s >> 33) % 1800), y = 100 + static_cast<double>((s >> 13) % 1000);
    obstacles.push_back(rect(x, y, x + 40 + static_cast<double>((s >> 45) % 60), y + 30));
    poly->add_obstacle(obstacles.back());
  }
  poly->make_polygons_from_outlines();
  region(poly);
  for (int i = 0; i < 30; ++i) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    const Vector2 a{static_cast<double>((s >> 33) % 2000), static_cast<double>((s >> 20) % 1200)};
    const Vector2 b{static_cast<double>((s >> 40) % 2000), static_cast<double>((s >> 8) % 1200)};
    const auto path = nav->get_simple_path(a, b);
    // Holds for this fixed sequence. Other numbers could close off a pocket of the field, and then
    // an empty path would be correct.
    ASSERT_GE(path.size(), 2u);
    // Compares with the path's own ends rather than a and b, because a point that falls inside an
    // obstacle is moved to the mesh first.
    EXPECT_GE(path_length(path) + 1e-6, path.front().distance_to(path.back()));
    for (const auto& o : obstacles) EXPECT_FALSE(crosses(path, o[0].x, o[0].y, o[2].x, o[2].y));
  }
}

TEST_F(NavigationTest, WorldKindMeshKeepsItsPathLengths) {
  // Lengths recorded from the ear clipping that scanned whole rings, before it was indexed.
  const double expected[] = {3320.787168, 1344.864349, 1160.998961, 1542.364844, 1882.200750, 2960.140870,
                             2038.741499, 2673.430544, 1339.161409, 1696.220069, 3085.224830, 2003.577681,
                             2943.981806, 3170.013344, 1404.349689, 1856.760187, 769.782200,  690.632092,
                             1538.736544, 3261.112810, 3090.567817, 2154.729478, 1871.228912, 4399.080167};
  const world_navigation_map::Size size{4000, 3000, 600, 3};
  auto poly = world_navigation_map::outlines(size);
  poly->make_polygons_from_outlines();
  region(poly, "World");
  // Checked before the lengths: with another mesh, the recorded numbers below would mean nothing.
  ASSERT_EQ(nav->get_polygon_count(), 1748);
  // The recorded lengths depend on this seed, on the size above, and on the order of the draws:
  // a.x, a.y, b.x, b.y for each path. Changing one of them calls for new numbers.
  bench::Rng rng{7};
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Vector2 a{rng.uniform(0, size.width), rng.uniform(0, size.height)};
    const Vector2 b{rng.uniform(0, size.width), rng.uniform(0, size.height)};
    // The table has six decimals, so the tolerance leaves room for its rounding.
    EXPECT_NEAR(path_length(nav->get_simple_path(a, b)), expected[i], 1e-5) << i;
  }
}
