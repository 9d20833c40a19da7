/*
 * Checks how NavigationAgentCustom turns a path into waypoints and how it reports progress along
 * them. The thinning case calls the static thin_path with a table of paths. The fixture cases hang
 * an agent under a mover, place the mover by hand, advance one frame and read two counters fed by
 * the agent's signals, so arrival is judged by position alone. Each of them calls init_data before
 * it sets a target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/navigation_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/world/navigation_agent_custom.h"

namespace sandtable {
namespace {

using engine::Vector2;

Vector2 heading(double degrees, double length = 100.0) {
  const double radians = degrees * M_PI / 180.0;
  return {length * std::cos(radians), length * std::sin(radians)};
}

TEST(AgentThinning, KeepsOnlyTurnsOfMoreThanOneDegree) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;
    std::vector<Vector2> waypoints;
  };
  // Headings near +y keep the measured angles away from the seam at plus and minus pi.
  const Vector2 down = heading(90.0);
  // One degree, less the rounding of the angle measurement.
  const Vector2 bend_1 = down + heading(91.0 - 1e-9);
  const Vector2 bend_over = down + heading(91.01);
  // Each segment turns 0.4 degrees more: the run's turn passes 1 degree at the fourth one.
  std::vector<Vector2> curve{{0, 0}};
  // The headings are 90, 90.4, 90.8 and 91.2 degrees. Neighbours differ by just 0.4, so the fourth
  // segment is caught because it is measured against the first: 91.2 - 90 = 1.2. That keeps
  // curve[3], where it starts.
  for (int i = 1; i <= 4; ++i) curve.push_back(curve.back() + heading(90.0 + 0.4 * (i - 1)));
  // The expected lists leave out a path's first point and end with its last, even when the two are
  // equal.
  const Case cases[] = {
      {"collinear", {{0, 0}, {10, 10}, {20, 20}, {35, 35}}, {{35, 35}}},
      {"one degree", {{0, 0}, down, bend_1}, {bend_1}},
      {"just over one degree", {{0, 0}, down, bend_over}, {down, bend_over}},
      {"gentle curve", curve, {curve[3], curve[4]}},
      // Up by 0.3 degrees, then down: a bend of 0.6 degrees, yet measured near +pi and -pi.
      {"across plus and minus pi", {{0, 0}, {100, 0.5}, {200, 0}}, {{100, 0.5}, {200, 0}}},
      {"start only", {{5, 5}, {5, 5}}, {{5, 5}}},
  };
  for (const Case& c : cases) {
    const std::vector<Vector2> kept = NavigationAgentCustom::thin_path(c.path);
    // Asserted, not just expected: the loop below indexes c.waypoints by the size of kept.
    ASSERT_EQ(kept.size(), c.waypoints.size()) << c.name;
    for (size_t i = 0; i < kept.size(); ++i) {
      EXPECT_NEAR(kept[i].x, c.waypoints[i].x, 1e-9) << c.name;
      EXPECT_NEAR(kept[i].y, c.waypoints[i].y, 1e-9) << c.name;
    }
  }
}

// A mover with its agent in a tree of its own.
class AgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mover_ = tree_.get_root()->create_child<engine::Node2D>("Mover");
    agent_ = mover_->create_child<NavigationAgentCustom>();
    agent_->reached_final_sign.connect([this] { ++finals_; });
    agent_->reached_stage_sign.connect([this] { ++stages_; });
  }
  void frame() { tree_.advance_frame(1.0 / 60.0); }

  engine::SceneTree tree_;
  engine::Node2D* mover_ = nullptr;
  NavigationAgentCustom* agent_ = nullptr;
  int finals_ = 0;
  int stages_ = 0;
};

TEST_F(AgentTest, ArrivesStrictlyInsideTheTolerance) {
  // Without a navigation node the target itself is the next position. The mover starts at the
  // origin, 2.0 away, which is no arrival yet; at x = 0.1 the distance is 1.9 and it is.
  agent_->init_data(nullptr, NavigationAgentCustom::DEFAULT_SHAKE_SQUARE);
  agent_->set_target({2.0, 0.0});
  frame();
  EXPECT_EQ(finals_, 0);
  mover_->set_position({0.1, 0.0});
  frame();
  EXPECT_EQ(finals_, 1);
  EXPECT_FALSE(agent_->is_physics_processing());
  EXPECT_EQ(agent_->get_next_position(), Vector2(2.0, 0.0));
}

TEST_F(AgentTest, NoPathOrOwnPositionEndsOnTheNextFrame) {
  auto* nav = tree_.get_root()->create_child<engine::Navigation2D>("Nav");
  auto mesh = std::make_shared<engine::NavigationPolygon>();
  mesh->add_outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  // The gap from x = 100 to x = 200 makes this square unreachable from the mover at (50, 50).
  mesh->add_outline({{200, 0}, {300, 0}, {300, 100}, {200, 100}});
  mesh->make_polygons_from_outlines();
  nav->create_child<engine::NavigationRegion2D>("Region")->set_navigation_polygon(mesh);
  agent_->init_data(nav, NavigationAgentCustom::DEFAULT_SHAKE_SQUARE);
  mover_->set_position({50, 50});
  for (const Vector2 target : {Vector2(250, 50), Vector2(50, 50)}) {
    // Both targets share the agent, so the second pass also shows that an agent which has ended
    // starts again on a new target.
    finals_ = 0;
    agent_->set_target(target);
    frame();
    EXPECT_EQ(finals_, 1) << target.x;
    EXPECT_EQ(agent_->get_next_position(), Vector2(50, 50));
  }
}

TEST_F(AgentTest, StagesComeOneAFrameBeforeTheFinal) {
  auto* nav = tree_.get_root()->create_child<engine::Navigation2D>("Nav");
  auto mesh = std::make_shared<engine::NavigationPolygon>();
  // An L-shaped corridor: the path turns once at its inner corner.
  mesh->add_outline({{0, 0}, {100, 0}, {100, 300}, {300, 300}, {300, 400}, {0, 400}});
  mesh->make_polygons_from_outlines();
  nav->create_child<engine::NavigationRegion2D>("Region")->set_navigation_polygon(mesh);
  agent_->init_data(nav, NavigationAgentCustom::DEFAULT_SHAKE_SQUARE);
  mover_->set_position({50, 50});
  agent_->set_target({250, 350});
  // Start, corner and target: a straight line from (50, 50) would leave the corridor at (100,
  // 125).
  ASSERT_EQ(agent_->get_nav_path().size(), 3u);
  const Vector2 corner = agent_->get_next_position();
  mover_->set_position(corner);
  frame();
  EXPECT_EQ(stages_, 1);
  EXPECT_EQ(finals_, 0);
  mover_->set_position({250, 350});
  frame();
  EXPECT_EQ(finals_, 1);
}

TEST_F(AgentTest, MobileModeTracksTheNodeAndEndsWhenItIsFreed) {
  agent_->init_data(nullptr, NavigationAgentCustom::DEFAULT_SHAKE_SQUARE);
  auto* followed = tree_.get_root()->create_child<engine::Node2D>("Followed");
  followed->set_position({100, 0});
  agent_->set_mobile_target(followed);
  EXPECT_EQ(agent_->get_move_mode(), NavigationAgentCustom::MOVE_MODE_ENUM::MOBILE);
  // The mover is put where the node stood when the target was set, and the node moves on before
  // the frame runs, so the agent has to read the current position to hold back its final signal.
  mover_->set_position({100, 0});
  followed->set_position({150, 0});
  frame();
  EXPECT_EQ(finals_, 0) << "where it was planned is no arrival";
  EXPECT_EQ(agent_->get_next_position(), Vector2(150, 0));
  followed->set_position({300, 0});
  // This frame lets the agent see (300, 0) before the node goes; without it the last position seen
  // would still be (150, 0).
  frame();
  followed->queue_free();
  frame();
  EXPECT_EQ(finals_, 1);
  EXPECT_EQ(agent_->get_next_position(), Vector2(300, 0)) << "the last position seen stays";
}

}  // namespace
}  // namespace sandtable
