/*
 * Checks the answers of ray casts, shape and point queries and polygon helpers against numbers
 * worked out by hand or a plain scan over the objects. The query tests each build a World, place
 * objects through its builders and ask the space directly; ray nodes are read after a physics step
 * or a forced update. Results are compared as ordered lists where creation order is part of the
 * contract. The last test watches a version counter against what a query finds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/geometry_2d.h"
#include "engine/physics/ray_cast_2d.h"
#include "physics_test_util.h"

using namespace engine;
using physics_test::World;

namespace {

// Advances the caller's state in place, wrapping modulo 2^64, and returns its top 31 bits. The
// fixed seeds in the tests give the same scene on each run.
uint64_t lcg(uint64_t& state) {
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  return state >> 33;
}

}  // namespace

TEST(PhysicsRayCastTest, ExcludesItsParentBody) {
  World w;
  KinematicBody2D* parent = w.ball({0, 0}, 10, "Parent");
  KinematicBody2D* other = w.ball({40, 0}, 10, "Other");
  auto* ray = parent->create_child<RayCast2D>("Ray");
  // Position and cast target are local to the parent at the origin, so the ray runs from x = -30
  // to x = 70.
  ray->set_position({-30, 0});  // starts outside the parent and passes through it
  ray->set_cast_to({100, 0});
  w.tree.run_physics_step();
  ASSERT_TRUE(ray->is_colliding());
  EXPECT_EQ(ray->get_collider(), other);
  // The near edge of Other is its centre 40 less its radius 10, and the normal points back towards
  // the ray's start.
  EXPECT_NEAR(ray->get_collision_point().x, 30.0, 1e-9);
  EXPECT_NEAR(ray->get_collision_normal().x, -1.0, 1e-9);

  ray->set_exclude_parent_body(false);
  // Refreshes the result without a physics step. The parent now counts, and its near edge at -10
  // comes before Other's at 30.
  ray->force_raycast_update();
  EXPECT_EQ(ray->get_collider(), parent);
  EXPECT_NEAR(ray->get_collision_point().x, -10.0, 1e-9);

  // Updated each step: the other body moves away.
  ray->set_exclude_parent_body(true);
  // At 500 the body lies far past the ray's end at 70, and the parent is excluded again, so
  // nothing is left to hit.
  other->set_position({500, 0});
  w.tree.run_physics_step();
  EXPECT_FALSE(ray->is_colliding());
  EXPECT_EQ(ray->get_collider(), nullptr);

  // A ray that starts inside a shape does not report it; the mask filters.
  auto* inner = parent->create_child<RayCast2D>("Inner");
  inner->set_exclude_parent_body(false);
  // The ray starts at the parent's centre and ends 5 units out, within the radius of 10, so it
  // never crosses the outline.
  inner->set_cast_to({5, 0});
  w.tree.run_physics_step();
  EXPECT_FALSE(inner->is_colliding());
  // Other goes back into the ray's path, so the miss after the step is down to the mask and not to
  // distance.
  other->set_position({40, 0});
  ray->set_collision_mask(2);
  w.tree.run_physics_step();
  EXPECT_FALSE(ray->is_colliding());
}

TEST(PhysicsRayCastTest, SpaceRayQueryWalksTheGrid) {
  World w;
  // With cells of 32 the 4000-unit ray crosses about 125 columns before its end, and the hit lies
  // deep along that walk.
  w.space().set_cell_size(32);
  StaticBody2D* far = w.wall({2000, 10}, {10, 50}, "Far");
  w.wall({2000, 500}, {10, 50}, "Elsewhere");
  RayQueryParameters2D q;
  q.from = {0, 0};
  // At the wall's left face, x = 1990, the ray is at y = 1990 * 20 / 4000 = 9.95. That is inside
  // Far's span of -40 to 60 and well clear of Elsewhere, which starts at y = 450.
  q.to = {4000, 20};
  auto hit = w.space().intersect_ray(q);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, far);
  EXPECT_NEAR(hit->position.x, 1990.0, 1e-9);
  q.exclude.push_back(far->get_instance_id());
  EXPECT_FALSE(w.space().intersect_ray(q).has_value());
}

// Builds 60 hurt areas on layers 18 and 19 and asks for the layer-18 ones near the centre.
std::vector<int> run_query_scene(bool shuffle_memory, int max_results, std::vector<int>* brute) {
  World w;
  // Blocks of varying size, held until the function returns, push the areas to different heap
  // addresses. An order that depended on pointers would then show up as a difference.
  std::vector<std::unique_ptr<int[]>> junk;
  uint64_t seed = 12345;
  // The junk sizes need a state of their own: drawing them from seed would shift the positions and
  // change the scene itself.
  uint64_t junk_seed = 777;
  std::vector<Area2D*> areas;
  for (int i = 0; i < 60; ++i) {
    if (shuffle_memory) junk.emplace_back(new int[(lcg(junk_seed) % 64) + 1]);
    // Braced initialisers are evaluated left to right, so x is drawn before y whatever the
    // compiler.
    const Vector2 p{static_cast<double>(lcg(seed) % 1000), static_cast<double>(lcg(seed) % 1000)};
    Area2D* a = w.circle_area(p, 10, "Hurt" + std::to_string(i));
    // Clearing the layer first leaves the area on exactly one layer, bit 18 for even i and bit 19
    // for odd i.
    a->set_collision_layer(0);
    a->set_collision_layer_bit(i % 2 == 0 ? 18 : 19, true);
    areas.push_back(a);
  }
  w.ball({500, 500}, 10, "Body");  // bodies are not asked for
  ShapeQueryParameters2D q;
  q.shape = std::make_shared<CircleShape2D>(300);
  q.transform.origin = {500, 500};
  q.collide_with_areas = true;
  q.collide_with_bodies = false;
  q.collision_mask = 1u << 18;
  std::vector<int> out;
  for (const ShapeResult2D& r : w.space().intersect_shape(q, max_results)) {
    // Turns each result into its creation index while keeping the order of the results, so
    // comparing the lists also compares the order.
    for (int i = 0; i < 60; ++i) {
      if (areas[static_cast<size_t>(i)] == r.collider) out.push_back(i);
    }
  }
  if (brute) {
    brute->clear();
    // Only even indices sit on layer 18. Two circles overlap when their centres are closer than
    // the sum of the radii, here 300 + 10 = 310. The limit max_results is not applied to this
    // list.
    for (int i = 0; i < 60; i += 2) {
      if (areas[static_cast<size_t>(i)]->get_position().distance_to({500, 500}) < 310) brute->push_back(i);
    }
  }
  return out;
}

TEST(PhysicsShapeQueryTest, HonoursMaskAndMaxResultsInCreationOrder) {
  std::vector<int> brute;
  // A limit of 1000 is above the 60 areas, so nothing is cut from this result.
  const std::vector<int> all = run_query_scene(false, 1000, &brute);
  EXPECT_EQ(all, brute);
  // With five hits or fewer, the limit of 5 below would cut nothing and prove nothing.
  EXPECT_GT(all.size(), 5u);
  const std::vector<int> few = run_query_scene(false, 5, nullptr);
  EXPECT_EQ(few, std::vector<int>(all.begin(), all.begin() + 5));
  // The same order whatever the memory layout.
  EXPECT_EQ(run_query_scene(true, 1000, nullptr), all);
  // The limit must keep the first five by creation, not the first five the search happens to meet.
  EXPECT_EQ(run_query_scene(true, 5, nullptr), few);
}

TEST(PhysicsShapeQueryTest, RectangleAndPointQueries) {
  World w;
  Area2D* a = w.circle_area({100, 100}, 10, "A");
  StaticBody2D* wall = w.wall({300, 100}, {50, 50}, "Wall");
  ShapeQueryParameters2D q;
  // The extents are half sizes: centred on {200, 100} the rectangle covers x 100 to 300 and y 80
  // to 120. It overlaps A, which reaches x = 110, and the wall, which starts at x = 250.
  q.shape = std::make_shared<RectangleShape2D>(Vector2{100, 20});
  q.transform.origin = {200, 100};
  q.collide_with_areas = true;
  auto hits = w.space().intersect_shape(q);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, a);
  EXPECT_EQ(hits[1].collider, wall);
  // After the quarter turn it covers x 180 to 220, leaving a gap of 70 to A and of 30 to the wall.
  q.transform = Transform2D::from_parts({200, 100}, PI / 2, {1, 1});  // now 40 wide, 200 tall
  EXPECT_TRUE(w.space().intersect_shape(q).empty());

  PointQueryParameters2D pq;
  // Just inside the wall's corner at {250, 50}.
  pq.position = {260, 60};
  auto points = w.space().intersect_point(pq);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].collider, wall);
  // Only 5 units from A's centre, so the point is inside the circle and the empty result comes
  // from the kind of object asked for.
  pq.position = {105, 100};
  EXPECT_TRUE(w.space().intersect_point(pq).empty());  // areas not asked for
  pq.collide_with_areas = true;
  EXPECT_EQ(w.space().intersect_point(pq).size(), 1u);
}

TEST(PhysicsShapeQueryTest, CapsuleSegmentAndConvexShapes) {
  World w;
  // The height of 40 is the straight part alone: it spans y -20 to 20, and the caps of radius 10
  // carry the shape on to -30 and 30.
  auto capsule =
      w.with_shape(std::make_unique<StaticBody2D>("Capsule"), {0, 0}, std::make_shared<CapsuleShape2D>(10, 40));
  auto segment = w.with_shape(std::make_unique<StaticBody2D>("Segment"), {100, 0},
                              std::make_shared<SegmentShape2D>(Vector2{0, -50}, Vector2{0, 50}));
  // The point {0, 0} lies inside the triangle of the other three, so it adds nothing to the convex
  // hull.
  auto convex =
      w.with_shape(std::make_unique<StaticBody2D>("Convex"), {200, 0},
                   std::make_shared<ConvexPolygonShape2D>(std::vector<Vector2>{{0, -20}, {20, 20}, {-20, 20}, {0, 0}}));
  // Returns the first collider touched by a circle of radius 2, or null. The three bodies stand
  // 100 apart, so one probe cannot reach two of them.
  auto probe = [&](Vector2 at) {
    ShapeQueryParameters2D q;
    q.shape = std::make_shared<CircleShape2D>(2);
    q.transform.origin = at;
    auto r = w.space().intersect_shape(q);
    return r.empty() ? nullptr : r[0].collider;
  };
  EXPECT_EQ(probe({0, 28}), capsule);  // in the lower cap
  // The probe's nearest point is y = 31, one unit past the cap's end at 30.
  EXPECT_EQ(probe({0, 33}), nullptr);
  EXPECT_EQ(probe({11, 0}), capsule);
  // One unit from the line is within the probe's radius of 2; the next probe, 3 units away,
  // misses.
  EXPECT_EQ(probe({101, 49}), segment);
  EXPECT_EQ(probe({103, 0}), nullptr);
  EXPECT_EQ(probe({200, 10}), convex);
  EXPECT_EQ(probe({200, -25}), nullptr);
}

TEST(PhysicsGeometryTest, PolylineOffsetMakesAWall) {
  const std::vector<Vector2> line{{0, 0}, {100, 0}, {100, 100}};
  const auto polys = Geometry2D::offset_polyline(line, 2.0);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_GT(Geometry2D::polygon_signed_area(polys[0]), 0.0);
  // The offset of 2 applies to each side of the line, so the wall's edge runs at y = 2 between
  // these two points.
  EXPECT_TRUE(Geometry2D::is_point_in_polygon({50, 1.9}, polys[0]));
  EXPECT_FALSE(Geometry2D::is_point_in_polygon({50, 2.1}, polys[0]));
  EXPECT_TRUE(Geometry2D::is_point_in_polygon({-1.9, 0}, polys[0]));      // round end
  // The distance from the corner {100, 0} is 1.3 * sqrt(2), about 1.84, so a round join of radius
  // 2 contains the point.
  EXPECT_TRUE(Geometry2D::is_point_in_polygon({101.3, -1.3}, polys[0]));  // round join
  EXPECT_NEAR(Geometry2D::polygon_signed_area(polys[0]), 200 * 4 + PI * 4, 2.0);

  // A static body built from it stops a ball.
  World w;
  auto body = std::make_unique<StaticBody2D>("Wall");
  for (const auto& p : polys) body->create_child<CollisionPolygon2D>("Polygon", p);
  w.world->add_child(std::move(body));
  KinematicBody2D* ball = w.ball({50, -50}, 5);
  // No physics step has run, so the wall must already be in the space once it is added to the
  // tree. The ball comes to rest at the wall's top, -2, less its radius 5 and a gap of 0.08.
  for (int i = 0; i < 20; ++i) ball->move_and_slide({0, 600});
  EXPECT_NEAR(ball->get_position().y, -2 - 5 - 0.08, 1e-3);
}

TEST(PhysicsGeometryTest, BooleansTriangulationAndDecomposition) {
  const std::vector<Vector2> a{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const std::vector<Vector2> b{{50, 50}, {150, 50}, {150, 150}, {50, 150}};
  auto merged = Geometry2D::merge_polygons(a, b);
  ASSERT_EQ(merged.size(), 1u);
  // Each square is 10000 and they share 50 by 50: the union is 20000 - 2500, and clipping b from a
  // leaves 10000 - 2500.
  EXPECT_NEAR(Geometry2D::polygon_signed_area(merged[0]), 17500, 1e-6);
  auto inter = Geometry2D::intersect_polygons(a, b);
  ASSERT_EQ(inter.size(), 1u);
  EXPECT_NEAR(Geometry2D::polygon_signed_area(inter[0]), 2500, 1e-6);
  auto clipped = Geometry2D::clip_polygons(a, b);
  ASSERT_EQ(clipped.size(), 1u);
  EXPECT_NEAR(Geometry2D::polygon_signed_area(clipped[0]), 7500, 1e-6);

  // A square with two holes: the triangles cover exactly the area left.
  const std::vector<Vector2> outer{{0, 0}, {300, 0}, {300, 200}, {0, 200}};
  std::vector<std::vector<Vector2>> holes{{{50, 50}, {50, 150}, {100, 150}, {100, 50}},
                                          {{200, 20}, {180, 100}, {250, 180}}};
  // Triangle indices count through the outer ring and then the holes in order, so this list must
  // be joined in the same order.
  std::vector<Vector2> all(outer);
  for (auto& h : holes) all.insert(all.end(), h.begin(), h.end());
  const auto tris = Geometry2D::triangulate_polygon(outer, holes);
  double area = 0;
  for (size_t t = 0; t < tris.size(); t += 3) {
    // Half the cross product is the signed area; a positive value means the triangle winds like
    // the outer ring and is not degenerate.
    const double ta = (all[tris[t + 1]] - all[tris[t]]).cross(all[tris[t + 2]] - all[tris[t]]) * 0.5;
    EXPECT_GT(ta, 0.0);
    area += ta;
  }
  // The holes wind against the outer ring, so the signed area of the second is -3600. Together
  // they take 8600, leaving 51400.
  const double hole_area = 5000 + std::fabs(Geometry2D::polygon_signed_area(holes[1]));
  EXPECT_NEAR(area, 60000 - hole_area, 1e-6);
  double merged_area = 0;
  // The merged polygons are index lists into the same points. They must stay convex and keep the
  // total area.
  for (const auto& poly : Geometry2D::merge_triangles_into_convex(all, tris)) {
    std::vector<Vector2> pts;
    for (int i : poly) pts.push_back(all[static_cast<size_t>(i)]);
    EXPECT_TRUE(Geometry2D::is_polygon_convex(pts));
    merged_area += Geometry2D::polygon_signed_area(pts);
  }
  EXPECT_NEAR(merged_area, area, 1e-6);

  const std::vector<Vector2> l_shape{{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}};
  const auto pieces = Geometry2D::decompose_polygon_in_convex(l_shape);
  // The L has a single inward corner, at {20, 20}, so one cut is enough. The area is 100 * 20 + 20
  // * 80 = 3600.
  EXPECT_EQ(pieces.size(), 2u);
  double sum = 0;
  for (const auto& p : pieces) sum += Geometry2D::polygon_signed_area(p);
  EXPECT_NEAR(sum, 3600, 1e-9);
}

// Circles of three sizes (units, rocks, wide areas: they land in grids of different cells)
// on four layers, bodies and areas mixed; queries small, middling and over the whole field
// must find what a plain overlap test finds, in creation order, before and after layers move
// objects between grids.
TEST(PhysicsShapeQueryTest, GridsOfEverySizeAndLayerAgreeWithAPlainScan) {
  World w;
  struct Placed {
    CollisionObject2D* object;
    Vector2 at;
    double radius;
  };
  std::vector<Placed> placed;
  uint64_t seed = 4711;
  for (int i = 0; i < 240; ++i) {
    const Vector2 at{static_cast<double>(lcg(seed) % 3000), static_cast<double>(lcg(seed) % 2000)};
    // Multiples of 10 get radius 400, other multiples of 3 get 60 and the rest get 8.
    const double radius = i % 10 == 0 ? 400.0 : (i % 3 == 0 ? 60.0 : 8.0);
    CollisionObject2D* object = i % 2 == 0 ? static_cast<CollisionObject2D*>(w.circle_area(at, radius))
                                           : static_cast<CollisionObject2D*>(w.ball(at, radius));
    // Even indices are areas and land on bits 0 and 2, odd ones are bodies on bits 1 and 3. At
    // first, mask 0x5 therefore finds areas alone and 0xA bodies alone.
    object->set_collision_layer(1u << (i % 4));
    placed.push_back({object, at, radius});
  }
  auto check = [&](const char* when) {
    const struct {
      Vector2 at;
      double radius;
      uint32_t mask;
      int max_results;
    } queries[] = {{{1500, 1000}, 20, 0xF, 100},  {{700, 300}, 250, 0x5, 100},
                   {{1500, 1000}, 5000, 0xF, 1000}, {{1500, 1000}, 5000, 0x2, 7},
                   {{0, 0}, 900, 0xA, 1000},       {{2900, 1900}, 1, 0xF, 1000}};
    for (const auto& query : queries) {
      ShapeQueryParameters2D q;
      q.shape = std::make_shared<CircleShape2D>(query.radius);
      q.transform.origin = query.at;
      q.collision_mask = query.mask;
      q.collide_with_areas = true;
      std::vector<CollisionObject2D*> expected;
      // The list was filled in creation order, so the expected result comes out in that order
      // without sorting.
      for (const Placed& p : placed) {
        if ((p.object->get_collision_layer() & query.mask) != 0 &&
            p.at.distance_to(query.at) < p.radius + query.radius) {
          expected.push_back(p.object);
        }
      }
      // Cuts the scan to the query's own limit; the query for mask 0x2 covers the whole field but
      // may return only its first 7 bodies.
      if (expected.size() > static_cast<size_t>(query.max_results)) expected.resize(static_cast<size_t>(query.max_results));
      std::vector<CollisionObject2D*> found;
      for (const ShapeResult2D& r : w.space().intersect_shape(q, query.max_results)) found.push_back(r.collider);
      EXPECT_EQ(found, expected) << when << ": query at " << query.at.x << "," << query.at.y << " r " << query.radius;
    }
  };
  w.tree.run_physics_step();
  check("as built");
  for (size_t i = 0; i < placed.size(); i += 3) {
    // The shift binds before the or, so layer 8 becomes 17 and layer 2 becomes 5. Bodies now also
    // answer to mask 0x5.
    placed[i].object->set_collision_layer(placed[i].object->get_collision_layer() << 1 | 1u);
  }
  // No step runs in between, so layer changes must reach the queries at once.
  check("after layer changes");
  for (size_t i = 1; i < placed.size(); i += 4) {
    // The recorded position moves with the object, since the plain scan reads it from here.
    placed[i].at += Vector2{37, -11};
    static_cast<Node2D*>(placed[i].object)->set_position(placed[i].at);
  }
  w.tree.run_physics_step();
  check("after moves");
}

// Two areas on layer A, one on B and a body on A; each case does one thing to them. The
// version of A must move exactly when the case can change what a whole-space query of areas
// on A finds, and whenever it stays, that query must find the same areas as before.
TEST(PhysicsShapeQueryTest, TheAreaRosterVersionMovesWithTheAreasAWholeSpaceQueryFinds) {
  constexpr uint32_t kA = 1u << 3, kB = 1u << 5;
  struct Scene {
    World w;
    Area2D* a1 = nullptr;
    Area2D* a2 = nullptr;
    Area2D* b = nullptr;
    KinematicBody2D* body = nullptr;
    Scene() {
      a1 = w.circle_area({100, 100}, 10, "A1");
      a2 = w.circle_area({300, 100}, 10, "A2");
      b = w.circle_area({200, 200}, 10, "B");
      body = w.ball({150, 150}, 10, "Body");
      a1->set_collision_layer(kA);
      a2->set_collision_layer(kA);
      b->set_collision_layer(kB);
      body->set_collision_layer(kA);
      // Settles the layers and positions before a case takes its starting version.
      w.tree.run_physics_step();
    }
    std::vector<uint64_t> areas_on_a() {
      ShapeQueryParameters2D q;
      // A radius this large covers every position used here, A1's move to {5000, -3000} included.
      q.shape = std::make_shared<CircleShape2D>(1.0e9);
      q.collision_mask = kA;
      q.collide_with_bodies = false;
      q.collide_with_areas = true;
      std::vector<uint64_t> ids;
      // Ids are kept instead of pointers because a case may remove and destroy an area before the
      // lists are compared.
      for (const ShapeResult2D& hit : w.space().intersect_shape(q, 100)) ids.push_back(hit.collider_id);
      return ids;
    }
  };
  struct Case {
    const char* what;
    bool a_moves;
    std::function<void(Scene&)> act;
  };
  // Relies on the child name that World::with_shape gives to the shape it attaches.
  const auto shape_of = [](Area2D* area) { return area->get_node_as<CollisionShape2D>("CollisionShape2D"); };
  const std::vector<Case> cases = {
      {"an area on A joins", true, [](Scene& s) { s.w.circle_area({500, 500}, 10, "A3")->set_collision_layer(kA); }},
      {"an area on A leaves", true, [](Scene& s) { s.w.world->remove_child(s.a2); }},
      {"an area on A is switched off", true, [&](Scene& s) { shape_of(s.a1)->set_disabled(true); }},
      {"an area on A takes a second shape", true,
       [](Scene& s) { s.a1->create_child<CollisionShape2D>("Second", std::make_shared<CircleShape2D>(4.0)); }},
      {"an area leaves A for B", true, [](Scene& s) { s.a1->set_collision_layer(kB); }},
      {"an area on B joins A", true, [](Scene& s) { s.b->set_collision_layer(kA | kB); }},
      {"an area on B joins", false, [](Scene& s) { s.w.circle_area({500, 500}, 10, "B2")->set_collision_layer(kB); }},
      {"an area on B leaves", false, [](Scene& s) { s.w.world->remove_child(s.b); }},
      {"a body on A joins", false, [](Scene& s) { s.w.ball({600, 600}, 5, "Body2")->set_collision_layer(kA); }},
      {"an area on A moves far", false, [](Scene& s) { s.a1->set_position({5000, -3000}); }},
      {"an area on A stops being monitorable and monitoring", false,
       [](Scene& s) {
         // With both switched off the area must still be found by the query, so its place in the
         // roster stays.
         s.a1->set_monitorable(false);
         s.a1->set_monitoring(false);
       }},
      {"an area on A changes its mask", false, [](Scene& s) { s.a1->set_collision_mask(kB); }},
      {"an area on A keeps its layer", false, [](Scene& s) { s.a1->set_collision_layer(kA); }},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh scene, so versions and objects do not carry over from the one before.
    Scene s;
    const uint64_t a_before = s.w.space().get_area_roster_version(kA);
    const std::vector<uint64_t> found_before = s.areas_on_a();
    c.act(s);
    // Changes that take effect only in a step are done by the time the second query and version
    // are read.
    s.w.tree.run_physics_step();
    const std::vector<uint64_t> found_after = s.areas_on_a();
    const bool a_moved = s.w.space().get_area_roster_version(kA) != a_before;
    EXPECT_EQ(a_moved, c.a_moves) << c.what;
    if (!a_moved) {
      EXPECT_EQ(found_after, found_before) << c.what;
    }
  }
}
