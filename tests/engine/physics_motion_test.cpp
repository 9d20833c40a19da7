#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "physics_test_util.h"

using namespace engine;
using physics_test::World;

namespace {

class PhysicsMotionTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::set_time_scale(1.0); }
  void TearDown() override { Engine::set_time_scale(1.0); }
  World w;
};

constexpr double kMargin = 0.08;

// A table case's name as a test name.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string n = info.param.name;
  for (char& ch : n) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
}

}  // namespace

// Wall spanning x 90..110; a ball of radius 10 running into it stops one margin short.
TEST_F(PhysicsMotionTest, HeadOnIntoAWallStopsAtTheSafeMargin) {
  w.wall({100, 0}, {10, 100});
  KinematicBody2D* ball = w.ball({0, 0});
  Vector2 left;
  for (int i = 0; i < 20; ++i) left = ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(ball->get_position().y, 0.0, 1e-9);
  EXPECT_NEAR(left.x, 0.0, 1e-9);
  EXPECT_EQ(ball->get_slide_count(), 1);
  EXPECT_NEAR(ball->get_slide_collision(0).normal.x, -1.0, 1e-9);
  EXPECT_EQ(ball->get_slide_collision(0).get_collider()->get_name(), "Wall");
}

TEST_F(PhysicsMotionTest, SlidesAlongAWallAtFortyFiveDegrees) {
  w.wall({100, 0}, {10, 1000});
  KinematicBody2D* ball = w.ball({0, 0});
  Vector2 left;
  const int steps = 30;
  for (int i = 0; i < steps; ++i) left = ball->move_and_slide({600, 600});
  // Every step keeps its full 10 px along y; x stops at the wall.
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(ball->get_position().y, 10.0 * steps, 1e-6);
  EXPECT_NEAR(left.x, 0.0, 1e-9);
  EXPECT_NEAR(left.y, 600.0, 1e-9);
}

TEST_F(PhysicsMotionTest, SlidesAcrossTheSeamOfTwoWallPieces) {
  w.wall({100, -50}, {10, 50});
  w.wall({100, 50}, {10, 50});
  KinematicBody2D* ball = w.ball({80.0 - kMargin, -80});
  for (int i = 0; i < 16; ++i) ball->move_and_slide({30, 600});
  EXPECT_NEAR(ball->get_position().y, -80 + 160.0, 1e-6);
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
}

TEST_F(PhysicsMotionTest, StopsInACorner) {
  w.wall({100, 0}, {10, 200});
  w.wall({0, 100}, {200, 10});
  KinematicBody2D* ball = w.ball({0, 0});
  Vector2 left;
  for (int i = 0; i < 30; ++i) left = ball->move_and_slide({600, 400});
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(ball->get_position().y, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(left.length(), 0.0, 1e-9);
}

TEST_F(PhysicsMotionTest, TwoBodiesPushingEachOtherStopFaceToFace) {
  KinematicBody2D* a = w.ball({0, 0}, 10, "A");
  KinematicBody2D* b = w.ball({100, 0}, 10, "B");
  Vector2 va, vb;
  for (int i = 0; i < 30; ++i) {
    va = a->move_and_slide({300, 0});
    vb = b->move_and_slide({-300, 0});
  }
  const double gap = b->get_position().x - a->get_position().x;
  EXPECT_GE(gap, 20.0);
  EXPECT_LE(gap, 20.0 + 2 * kMargin + 1e-6);
  EXPECT_NEAR(va.x, 0.0, 1e-9);
  EXPECT_NEAR(vb.x, 0.0, 1e-9);
  EXPECT_EQ(a->get_slide_collision(0).get_collider(), b);
}

TEST_F(PhysicsMotionTest, BodiesSlideRoundEachOther) {
  KinematicBody2D* a = w.ball({0, 0}, 10, "A");
  w.ball({100, 5}, 10, "Still");
  for (int i = 0; i < 60; ++i) a->move_and_slide({300, 0});
  EXPECT_GT(a->get_position().x, 120.0);  // passed by
  EXPECT_LT(a->get_position().y, 0.0);    // on the side away from the other's centre
}

TEST_F(PhysicsMotionTest, TimeScaleShortensTheStep) {
  KinematicBody2D* ball = w.ball({0, 0});
  Engine::set_time_scale(0.4);
  for (int i = 0; i < 10; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 0.4 * 100.0, 1e-9);
  Engine::set_time_scale(1.0);
  for (int i = 0; i < 10; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 140.0, 1e-9);
}

TEST_F(PhysicsMotionTest, MaskDecidesWhatStopsTheBody) {
  StaticBody2D* wall = w.wall({100, 0}, {10, 100});
  wall->set_collision_layer(0);
  wall->set_collision_layer_bit(6, true);
  KinematicBody2D* ball = w.ball({0, 0});
  ball->set_collision_mask_bit(6, false);
  ball->set_collision_mask_bit(7, true);
  for (int i = 0; i < 20; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 200.0, 1e-9);  // walked through
  ball->set_position({0, 0});
  ball->set_collision_mask_bit(6, true);
  for (int i = 0; i < 20; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
}

TEST_F(PhysicsMotionTest, TeleportAndExceptions) {
  KinematicBody2D* a = w.ball({0, 0}, 10, "A");
  KinematicBody2D* b = w.ball({500, 0}, 10, "B");
  b->set_position({40, 0});  // seen before the next motion, without any step
  for (int i = 0; i < 5; ++i) a->move_and_slide({600, 0});
  EXPECT_NEAR(a->get_position().x, 20.0 - kMargin, 1e-6);
  a->add_collision_exception_with(b);
  for (int i = 0; i < 5; ++i) a->move_and_slide({600, 0});
  EXPECT_NEAR(a->get_position().x, 70.0 - kMargin, 1e-6);
}

TEST_F(PhysicsMotionTest, MoveAndCollideReportsTheHit) {
  w.wall({100, 0}, {10, 100});
  KinematicBody2D* ball = w.ball({0, 0});
  EXPECT_TRUE(ball->test_move({100, 0}));
  EXPECT_EQ(ball->get_position(), Vector2(0, 0));
  EXPECT_FALSE(ball->move_and_collide({50, 0}).has_value());
  auto hit = ball->move_and_collide({50, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->travel.x, 30.0 - kMargin, 1e-6);
  EXPECT_NEAR(hit->remainder.x, 20.0 + kMargin, 1e-6);
  EXPECT_NEAR(hit->position.x, 90.0, 1e-6);
  EXPECT_NEAR(hit->normal.x, -1.0, 1e-9);
}

TEST_F(PhysicsMotionTest, OverlappingBodiesArePushedApart) {
  w.wall({100, 0}, {10, 100});
  KinematicBody2D* ball = w.ball({95, 0});  // deep inside the wall's left half
  ball->move_and_slide({0, 0.0001});
  EXPECT_LE(ball->get_position().x, 80.0 + 1e-6);
}

TEST_F(PhysicsMotionTest, RotatedAndPolygonShapesCollide) {
  auto body = std::make_unique<StaticBody2D>("Diamond");
  body->set_position({100, 0});
  body->set_rotation(PI / 4);
  body->create_child<CollisionShape2D>("Shape", std::make_shared<RectangleShape2D>(Vector2{10, 10}));
  w.world->add_child(std::move(body));
  KinematicBody2D* ball = w.ball({0, 0});
  for (int i = 0; i < 20; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 100 - 10 * std::sqrt(2.0) - 10 - kMargin, 1e-6);

  // A concave wall from a polygon: an L whose inner corner catches the ball.
  auto l_wall = std::make_unique<StaticBody2D>("L");
  l_wall->create_child<CollisionPolygon2D>(
      "Polygon", std::vector<Vector2>{{300, -100}, {320, -100}, {320, 100}, {200, 100}, {200, 80}, {300, 80}});
  w.world->add_child(std::move(l_wall));
  KinematicBody2D* other = w.ball({250, 0}, 10, "Other");
  for (int i = 0; i < 30; ++i) other->move_and_slide({600, 600});
  EXPECT_NEAR(other->get_position().x, 290 - kMargin, 1e-6);
  EXPECT_NEAR(other->get_position().y, 70 - kMargin, 1e-6);
}

// The table of cases: walls (centre, extents), the moving ball, its velocity, the
// steps, the time scale, and where it must end with what velocity left.
struct SlideCase {
  const char* name;
  std::vector<std::pair<Vector2, Vector2>> walls;
  Vector2 start;
  Vector2 velocity;
  int steps;
  double time_scale;
  Vector2 end;
  Vector2 left;
};

void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class MoveAndSlideTable : public ::testing::TestWithParam<SlideCase> {};

TEST_P(MoveAndSlideTable, EndsWhereExpected) {
  const SlideCase& c = GetParam();
  World w;
  Engine::set_time_scale(c.time_scale);
  for (const auto& [center, extents] : c.walls) w.wall(center, extents);
  KinematicBody2D* ball = w.ball(c.start);
  Vector2 left = c.velocity;
  for (int i = 0; i < c.steps; ++i) left = ball->move_and_slide(c.velocity);
  Engine::set_time_scale(1.0);
  EXPECT_NEAR(ball->get_position().x, c.end.x, 1e-6) << c.name;
  EXPECT_NEAR(ball->get_position().y, c.end.y, 1e-6) << c.name;
  EXPECT_NEAR(left.x, c.left.x, 1e-6) << c.name;
  EXPECT_NEAR(left.y, c.left.y, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveAndSlideTable,
    ::testing::Values(
        SlideCase{"head-on", {{{100, 0}, {10, 100}}}, {0, 0}, {600, 0}, 20, 1.0, {80 - kMargin, 0}, {0, 0}},
        SlideCase{"45 degrees", {{{100, 0}, {10, 1000}}}, {0, 0}, {600, 600}, 30, 1.0, {80 - kMargin, 300}, {0, 600}},
        SlideCase{"corner",
                  {{{100, 0}, {10, 200}}, {{0, 100}, {200, 10}}},
                  {0, 0},
                  {600, 400},
                  30,
                  1.0,
                  {80 - kMargin, 80 - kMargin},
                  {0, 0}},
        SlideCase{"free", {}, {0, 0}, {600, -300}, 10, 1.0, {100, -50}, {600, -300}},
        SlideCase{"time scale 0.4", {}, {0, 0}, {600, 0}, 10, 0.4, {40, 0}, {600, 0}},
        SlideCase{"time scale 0.4 into a wall",
                  {{{100, 0}, {10, 100}}},
                  {0, 0},
                  {600, 0},
                  25,
                  0.4,
                  {80 - kMargin, 0},
                  {0, 0}}),
    case_name<SlideCase>);

// A body of several round shape nodes in a row along x (radius 5, 12 px apart), the last one
// leading, runs into a wall whose face is at x = 90: it stops where its leading shape meets the
// wall, however many shapes come before it, and once the last ones are switched off the body
// goes on until the next one meets it.
struct ShapeRowCase {
  const char* name;
  int shapes;
  int switched_off;  // the last ones, after a first short move
  double end_x;
};

void PrintTo(const ShapeRowCase& c, std::ostream* os) { *os << c.name; }

class ShapeRowTable : public ::testing::TestWithParam<ShapeRowCase> {};

TEST_P(ShapeRowTable, StopsWhereTheLeadingShapeMeetsTheWall) {
  const ShapeRowCase& c = GetParam();
  World w;
  w.wall({100, 0}, {10, 100});
  auto body = std::make_unique<KinematicBody2D>("Row");
  std::vector<CollisionShape2D*> shapes;
  for (int i = 0; i < c.shapes; ++i) {
    auto* shape = body->create_child<CollisionShape2D>("Shape" + std::to_string(i), std::make_shared<CircleShape2D>(5));
    shape->set_position({12.0 * i, 0});
    shapes.push_back(shape);
  }
  KinematicBody2D* row = w.world->add_child(std::move(body));
  row->move_and_slide({60, 0});
  for (int i = 0; i < c.switched_off; ++i) shapes[static_cast<size_t>(c.shapes - 1 - i)]->set_disabled(true);
  w.tree.run_physics_step();
  for (int i = 0; i < 20; ++i) row->move_and_slide({600, 0});
  EXPECT_NEAR(row->get_position().x, c.end_x, 1e-6) << c.name;
  EXPECT_NEAR(row->get_position().y, 0.0, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeRowTable,
                         ::testing::Values(ShapeRowCase{"one", 1, 0, 85 - kMargin},
                                           ShapeRowCase{"two", 2, 0, 73 - kMargin},
                                           ShapeRowCase{"three", 3, 0, 61 - kMargin},
                                           ShapeRowCase{"four", 4, 0, 49 - kMargin},
                                           ShapeRowCase{"four_last_off", 4, 1, 61 - kMargin},
                                           ShapeRowCase{"four_last_two_off", 4, 2, 73 - kMargin},
                                           ShapeRowCase{"three_last_off", 3, 1, 73 - kMargin}),
                         [](const ::testing::TestParamInfo<ShapeRowCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsMotionTest, ChildAreaFollowsItsBodyAtOnce) {
  KinematicBody2D* unit = w.ball({0, 0}, 10, "Unit");
  auto* hurt = unit->create_child<Area2D>("HurtBox");
  hurt->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
  for (int i = 0; i < 10; ++i) unit->move_and_slide({600, 0});
  ShapeQueryParameters2D q;
  q.shape = std::make_shared<CircleShape2D>(1);
  q.transform.origin = {100, 0};
  q.collide_with_areas = true;
  q.collide_with_bodies = false;
  auto hits = w.space().intersect_shape(q);  // no step in between
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, hurt);
  // Placed by code after a step: body and child are both read again before the next query.
  w.tree.run_physics_step();
  unit->set_position({-300, 40});
  q.transform.origin = {-300, 40};
  hits = w.space().intersect_shape(q);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, hurt);
}

// A hurt box added to a unit already moved in this step, the unit then moved again: the step
// reads the box where the unit took it, not where it joined.
TEST_F(PhysicsMotionTest, ChildJoiningAMovedBodyIsReadWhenItMovesAgain) {
  KinematicBody2D* unit = w.ball({0, 0}, 10, "Unit");
  w.tree.run_physics_step();
  unit->set_position({10, 0});
  auto* hurt = unit->create_child<Area2D>("HurtBox");
  hurt->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(5));
  unit->set_position({50, 0});
  w.tree.run_physics_step();
  auto areas_at = [&](Vector2 at) {
    ShapeQueryParameters2D q;
    q.shape = std::make_shared<CircleShape2D>(1);
    q.transform.origin = at;
    q.collide_with_areas = true;
    q.collide_with_bodies = false;
    return w.space().intersect_shape(q);
  };
  const auto there = areas_at({50, 0});
  ASSERT_EQ(there.size(), 1u);
  EXPECT_EQ(there[0].collider, hurt);
  EXPECT_TRUE(areas_at({10, 0}).empty());
}

// A seeded crowd run twice gives bit-identical positions, however memory is laid out.
std::vector<Vector2> run_crowd(bool shuffle_memory) {
  World w;
  std::vector<std::unique_ptr<char[]>> junk;
  uint64_t s = 31337, js = 5;
  auto next = [](uint64_t& v) {
    v = v * 6364136223846793005ull + 1442695040888963407ull;
    return v >> 33;
  };
  w.wall({250, -10}, {260, 10});
  w.wall({250, 510}, {260, 10});
  w.wall({-10, 250}, {10, 260});
  w.wall({510, 250}, {10, 260});
  std::vector<KinematicBody2D*> units;
  std::vector<Vector2> velocity;
  for (int i = 0; i < 150; ++i) {
    if (shuffle_memory) junk.emplace_back(new char[next(js) % 512 + 1]);
    units.push_back(w.ball({20.0 + (i % 15) * 31, 20.0 + (i / 15) * 45}, 8, "U" + std::to_string(i)));
    velocity.push_back(Vector2::from_angle(static_cast<double>(next(s) % 6283) / 1000.0) * 90.0);
  }
  for (int step = 0; step < 120; ++step) {
    for (size_t i = 0; i < units.size(); ++i) {
      if (next(s) % 40 == 0) velocity[i] = Vector2::from_angle(static_cast<double>(next(s) % 6283) / 1000.0) * 90.0;
      velocity[i] = units[i]->move_and_slide(velocity[i]);
      ShapeQueryParameters2D q;
      q.shape = std::make_shared<CircleShape2D>(40);
      q.transform.origin = units[i]->get_position();
      auto near = w.space().intersect_shape(q, 3);
      if (!near.empty() && near.back().collider != units[i]) velocity[i] = -velocity[i];
    }
    w.tree.run_physics_step();
  }
  std::vector<Vector2> out;
  for (auto* u : units) out.push_back(u->get_position());
  return out;
}

TEST(PhysicsDeterminismTest, SeededCrowdReplaysIdentically) {
  const auto a = run_crowd(false);
  const auto b = run_crowd(true);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << i;
    EXPECT_EQ(a[i].y, b[i].y) << i;
  }
  // Nobody left the box or sank into another unit.
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_GE(a[i].x, 8 - 1e-6);
    EXPECT_LE(a[i].x, 492 + 1e-6);
    for (size_t j = i + 1; j < a.size(); ++j) EXPECT_GE(a[i].distance_to(a[j]), 16 - 1e-6) << i << " " << j;
  }
}

// A body pressing into a crowd takes its legs standing still: a slide must end exactly as the
// same legs taken one by one with move_and_collide (each a walk of the cells and a recovery of
// its own). Each scene is built twice, one to slide and one to take the legs one by one.
struct PressCase {
  const char* name;
  Vector2 start;
  std::vector<Vector2> crowd;  // balls of radius 10
  std::vector<std::pair<Vector2, Vector2>> walls;
  Vector2 velocity;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressingSlideTable : public ::testing::TestWithParam<PressCase> {
 protected:
  static KinematicBody2D* build(World& w, const PressCase& c) {
    for (const auto& [center, extents] : c.walls) w.wall(center, extents);
    for (size_t i = 0; i < c.crowd.size(); ++i) w.ball(c.crowd[i], 10, "Crowd" + std::to_string(i));
    return w.ball(c.start, 10, "Presser");
  }
  // The slide's legs one at a time, as move_and_slide documents them.
  static Vector2 legs_one_by_one(KinematicBody2D* body, Vector2 velocity, std::vector<KinematicCollision2D>& hits) {
    Vector2 motion = velocity * Engine::kPhysicsStep;
    for (int leg = 0; leg < 4 && motion.length_squared() > 1e-18; ++leg) {
      const auto hit = body->move_and_collide(motion);
      if (!hit) break;
      motion = hit->remainder.slide(hit->normal);
      velocity = velocity.slide(hit->normal);
      hits.push_back(*hit);
    }
    return velocity;
  }
};

TEST_P(PressingSlideTable, EndsAsTheLegsTakenOneByOne) {
  const PressCase& c = GetParam();
  World sliding, stepping;
  KinematicBody2D* slider = build(sliding, c);
  KinematicBody2D* stepper = build(stepping, c);
  int legs = 0;
  for (int step = 0; step < 6; ++step) {
    const Vector2 left = slider->move_and_slide(c.velocity);
    std::vector<KinematicCollision2D> hits;
    const Vector2 expected_left = legs_one_by_one(stepper, c.velocity, hits);
    ASSERT_EQ(slider->get_position().x, stepper->get_position().x) << c.name << " step " << step;
    ASSERT_EQ(slider->get_position().y, stepper->get_position().y) << c.name << " step " << step;
    EXPECT_EQ(left.x, expected_left.x) << c.name << " step " << step;
    EXPECT_EQ(left.y, expected_left.y) << c.name << " step " << step;
    ASSERT_EQ(slider->get_slide_count(), static_cast<int>(hits.size())) << c.name << " step " << step;
    for (size_t i = 0; i < hits.size(); ++i) {
      const KinematicCollision2D& got = slider->get_slide_collision(static_cast<int>(i));
      EXPECT_EQ(got.get_collider()->get_name(), hits[i].get_collider()->get_name()) << c.name << " leg " << i;
      EXPECT_EQ(got.normal.x, hits[i].normal.x) << c.name << " leg " << i;
      EXPECT_EQ(got.normal.y, hits[i].normal.y) << c.name << " leg " << i;
      EXPECT_EQ(got.travel.x, hits[i].travel.x) << c.name << " leg " << i;
      EXPECT_EQ(got.travel.y, hits[i].travel.y) << c.name << " leg " << i;
    }
    legs = std::max(legs, slider->get_slide_count());
    sliding.tree.run_physics_step();
    stepping.tree.run_physics_step();
  }
  // The scene is what it says: the body took more than one leg in some step.
  EXPECT_GE(legs, 2) << c.name;
}

// Units 32 px cells (a quarter of the default 128): seams at multiples of 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressingSlideTable,
    ::testing::Values(
        // Two balls ahead, touching the presser left and right of its path.
        PressCase{"wedged", {100, 100}, {{117, 90.5}, {117, 109.5}}, {}, {600, 0}},
        // Six balls round it, touching, the gaps too narrow to pass.
        PressCase{"ringed",
                  {100, 100},
                  {{120.1, 100}, {110.05, 117.4}, {89.95, 117.4}, {79.9, 100}, {89.95, 82.6}, {110.05, 82.6}},
                  {},
                  {500, 300}},
        // Into the corner of two walls.
        PressCase{"walled corner", {80, 80}, {}, {{{100, 40}, {10, 100}}, {{40, 100}, {100, 10}}}, {600, 590}},
        // On a cell seam (x = 128), the crowd on both sides of it.
        PressCase{"on a seam", {128, 100}, {{145, 90.5}, {145, 109.5}, {128, 120.2}}, {}, {600, 200}},
        // Starting deep inside a neighbour: the first recovery moves it.
        PressCase{"overlapping", {100, 100}, {{110, 100}, {90, 112}}, {}, {600, 0}},
        // Head on into one ball, the slide turning it into a second one off to the side.
        PressCase{"turned aside", {100, 100}, {{120.05, 100}, {101, 121.5}}, {}, {600, 40}},
        // Head on into a ball below its path, the slide turning it up into one that lies beyond
        // where the first leg looked.
        PressCase{"turned up", {100, 100}, {{114.18, 114.18}, {103, 77}}, {}, {600, 0}},
        // Squeezed by five balls too close round it: no recovery gets it out in one leg.
        PressCase{"jammed",
                  {100, 100},
                  {{118, 100}, {105.6, 117.1}, {85.4, 110.6}, {85.4, 89.4}, {105.6, 82.9}},
                  {},
                  {600, 100}}),
    case_name<PressCase>);

// Where a motion meets a ball at the edge of its reach, and how far a ball is pushed out of a
// slight overlap: the cheap tests that skip exact distances must not skip these. A ball of
// radius 10 at the origin, another of radius 10 on the x axis (or off it); the first moves by
// `motion` with move_and_collide; the gap is between the balls' surfaces less the margin.
struct EdgeCase {
  const char* name;
  Vector2 other;
  Vector2 motion;
  bool hit;
  Vector2 end;  // of the moving ball
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class MotionEdgeTable : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(MotionEdgeTable, MeetsOrPassesWhereTheGeometrySays) {
  const EdgeCase& c = GetParam();
  World w;
  w.ball(c.other, 10, "Other");
  KinematicBody2D* ball = w.ball({0, 0}, 10, "Mover");
  const auto hit = ball->move_and_collide(c.motion);
  EXPECT_EQ(hit.has_value(), c.hit) << c.name;
  EXPECT_NEAR(ball->get_position().x, c.end.x, 1e-9) << c.name;
  EXPECT_NEAR(ball->get_position().y, c.end.y, 1e-9) << c.name;
}

constexpr double kTouch = 20 + kMargin;  // centres this far apart: the gap is used up

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionEdgeTable,
    ::testing::Values(
        // Head on, the gap a hair shorter or longer than the motion.
        EdgeCase{"gap just within", {kTouch + 9.9999, 0}, {10, 0}, true, {9.9999, 0}},
        EdgeCase{"gap just beyond", {kTouch + 10.0001, 0}, {10, 0}, false, {10, 0}},
        EdgeCase{"gap a millionth within", {kTouch + 10 - 1e-6, 0}, {10, 0}, true, {10 - 1e-6, 0}},
        // Passing it by: the path's closest approach a hair inside or outside the touch.
        EdgeCase{"grazed", {15, kTouch - 1e-4}, {30, 0}, true, {15 - std::sqrt(kTouch * kTouch - (kTouch - 1e-4) * (kTouch - 1e-4)), 0}},
        EdgeCase{"passed by", {15, kTouch + 1e-4}, {30, 0}, false, {30, 0}},
        // Overlapping at the start: pushed out along the centres, then no motion.
        EdgeCase{"deep overlap", {15, 0}, {0, 0}, false, {-5, 0}},
        EdgeCase{"overlap of a thousandth", {20 - 1e-3, 0}, {0, 0}, false, {-1e-3, 0}},
        EdgeCase{"overlap of a ten-millionth", {20 - 1e-7, 0}, {0, 0}, false, {-1e-7, 0}},
        EdgeCase{"touching", {20, 0}, {0, 0}, false, {0, 0}}),
    case_name<EdgeCase>);
