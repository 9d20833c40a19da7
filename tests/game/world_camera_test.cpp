/*
 * Drives the main world's camera with simulated wheel and key input and watches its decorations,
 * the bird and the clouds. A wheel event moves a target zoom at once; the camera's real zoom
 * glides to it over the following frames, and location names and cloud opacity follow. The
 * decorations move while world time is stopped but halt with the tree, whereas the zoom target
 * still answers the wheel then.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/world/bird.h"
#include "game/world/cloud.h"
#include "game/world/location.h"
#include "main_world_fixture.h"

namespace sandtable {
namespace {

using engine::MouseButton;

class WorldCameraTest : public test_support::MainWorldTest {
 protected:
  // The zoom aimed at, which differs from the camera's own zoom while that is still gliding.
  double target_zoom() const { return world_->get_operation_controller()->camera_scale; }
  engine::Vector2 camera_position() const { return world_->get_camera()->get_position(); }
};

TEST_F(WorldCameraTest, EachWheelPressAndReleaseStepsTheZoomWithinItsBounds) {
  struct Case {
    MouseButton button;
    std::vector<double> zooms;
  };
  // A step is 0.12 and the last one is cut at the bound: 1.02 - 0.12 = 0.90 becomes 1.0, and 2.94
  // + 0.12 = 3.06 becomes 3.0.
  const Case cases[] = {
      {MouseButton::WHEEL_UP, {1.38, 1.26, 1.14, 1.02, 1.0, 1.0}},
      {MouseButton::WHEEL_DOWN, {1.62, 1.74, 1.86, 1.98, 2.10, 2.22, 2.34, 2.46, 2.58, 2.70, 2.82, 2.94, 3.0, 3.0}},
  };
  for (const Case& c : cases) {
    enter_main_world(false);
    ASSERT_DOUBLE_EQ(target_zoom(), 1.5);
    for (size_t i = 0; i < c.zooms.size(); ++i) {
      // Even events press and odd ones release.
      wheel(c.button, i % 2 == 0);
      EXPECT_NEAR(target_zoom(), c.zooms[i], 1e-9) << "event " << i;
    }
  }
}

TEST_F(WorldCameraTest, TheZoomGlidesToItsTargetAndRefreshesNamesAndClouds) {
  enter_main_world(false);
  // At start the names are drawn at 2 × 1.5 and the clouds at 1.5 − 1.3.
  const auto* castle = dynamic_cast<Location*>(world_->get_location_node("Castle0001"));
  ASSERT_NE(castle, nullptr);
  const auto* name = castle->get_node_as<engine::Label>("CastleName");
  ASSERT_NE(name, nullptr);
  EXPECT_DOUBLE_EQ(name->get_scale().x, 3.0);
  const auto* cloud = dynamic_cast<Cloud*>(world_->get_cloud_list()->get_children().front());
  EXPECT_NEAR(cloud->get_picture().get_modulate().a, 0.2, 1e-6);
  wheel(MouseButton::WHEEL_DOWN, true);
  wheel(MouseButton::WHEEL_DOWN, false);
  // Two events aim at 1.5 + 2 × 0.12 = 1.74, so the names end at 3.48 and the clouds at 1.74 - 1.3
  // = 0.44. The zoom nears its target gradually, hence the wider tolerances.
  frames(120);
  EXPECT_NEAR(world_->get_camera()->get_zoom().x, 1.74, 1e-3);
  EXPECT_NEAR(name->get_scale().x, 2 * 1.74, 1e-2);
  EXPECT_NEAR(cloud->get_picture().get_modulate().a, 0.44, 1e-2);
}

TEST_F(WorldCameraTest, ArrowsPanByFifteenTimesTheZoomInsideTheBounds) {
  enter_main_world(false);
  const engine::Vector2 start = camera_position();
  press_key(engine::Key::LEFT);
  press_key(engine::Key::RIGHT);
  frames(1);
  EXPECT_NEAR(camera_position().x, start.x - 15 * 1.5, 1e-9) << "left wins over right";
  // Released so that the sideways pan does not go on during the 400 frames below.
  press_key(engine::Key::LEFT, false);
  press_key(engine::Key::RIGHT, false);
  press_key(engine::Key::UP);
  frames(400);
  EXPECT_LE(camera_position().y, 200.0);
  // A step of 22.5 is still taken while the camera is short of the bound, so it may end less than
  // one step past 200, above 177.5.
  EXPECT_GT(camera_position().y, 200.0 - 15 * 1.5);
  const double stopped = camera_position().y;
  frames(5);
  EXPECT_EQ(camera_position().y, stopped) << "no step beyond the bound";
}

TEST_F(WorldCameraTest, BackdropAndHiddenWorldsIgnoreTheWheelAndArrows) {
  for (const bool backdrop : {true, false}) {
    enter_main_world(false);
    if (backdrop) {
      world_->is_background = true;
    } else {
      world_->set_visible(false);
    }
    const engine::Vector2 start = camera_position();
    wheel(MouseButton::WHEEL_DOWN, true);
    press_key(engine::Key::RIGHT);
    frames(3);
    // Released so that the key is not still held when the second pass begins.
    press_key(engine::Key::RIGHT, false);
    EXPECT_DOUBLE_EQ(target_zoom(), 1.5);
    EXPECT_EQ(camera_position(), start);
  }
}

TEST_F(WorldCameraTest, TheCameraStillMovesWhileTheTreeIsPaused) {
  enter_main_world(false);
  world_->stop();
  wheel(MouseButton::WHEEL_UP, true);
  EXPECT_NEAR(target_zoom(), 1.38, 1e-9);
}

class WorldDecorationTest : public test_support::MainWorldTest {
 protected:
  Bird* bird() const {
    for (engine::Node* node : world_->get_children()) {
      if (auto* found = dynamic_cast<Bird*>(node)) return found;
    }
    return nullptr;
  }
};

TEST_F(WorldDecorationTest, TheBirdFliesOneArcAndIsGone) {
  enter_main_world(false);
  Bird* flying = bird();
  ASSERT_NE(flying, nullptr);
  EXPECT_NEAR(flying->get_control_point().x, 2750.0, 0.1);
  EXPECT_NEAR(flying->get_control_point().y, 2232.7, 0.1);
  int flown = 0;
  // bird() returns null once the bird is freed, so flying must not be used after this loop. The
  // limit of 4000 keeps a bird that never ends from hanging the test.
  while (bird() && flown < 4000) {
    frames(1);
    ++flown;
  }
  EXPECT_EQ(flown, 2866);
  EXPECT_EQ(bird(), nullptr);
}

TEST_F(WorldDecorationTest, CloudsFadeInWithTheZoomAndShadowsStay) {
  enter_main_world(false);
  auto* cloud = dynamic_cast<Cloud*>(world_->get_cloud_list()->get_children().front());
  // Opacity is the zoom less 1.3, held between 0 and 0.75: 1.2 gives -0.1 and so 0, 2.05 gives
  // 0.75, and 3.0 would give 1.7 and is cut.
  const std::pair<double, double> cases[] = {{1.0, 0.0}, {1.2, 0.0}, {1.5, 0.2}, {2.05, 0.75}, {3.0, 0.75}};
  for (const auto& [zoom, opacity] : cases) {
    cloud->update_by_zoomx(zoom);
    EXPECT_NEAR(cloud->get_picture().get_modulate().a, opacity, 1e-6) << "zoom " << zoom;
    EXPECT_EQ(cloud->get_shade().get_modulate().a, 1.0f);
  }
  EXPECT_EQ(world_->get_cloud_list()->get_child_count(), 6);
}

TEST_F(WorldDecorationTest, DecorationsIgnoreWorldTimeButStopWithTheTree) {
  enter_main_world(false);
  // If world time were running, the movement below would prove nothing about ignoring it.
  ASSERT_TRUE(GlobalCommonData::instance().is_biology_stop());
  const auto* cloud = dynamic_cast<Cloud*>(world_->get_cloud_list()->get_children().front());
  const engine::Vector2 cloud_start = cloud->get_cloud_position();
  const engine::Vector2 bird_start = bird()->get_position();
  frames(60);
  EXPECT_NEAR(cloud->get_cloud_position().x - cloud_start.x, 40.0, 1.0);
  EXPECT_NE(bird()->get_position(), bird_start);
  world_->stop();
  const engine::Vector2 cloud_paused = cloud->get_cloud_position();
  const engine::Vector2 bird_paused = bird()->get_position();
  frames(30);
  EXPECT_EQ(cloud->get_cloud_position(), cloud_paused);
  EXPECT_EQ(bird()->get_position(), bird_paused);
}

}  // namespace
}  // namespace sandtable
