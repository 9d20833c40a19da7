/*
 * Checks how Camera2D maps between screen pixels and world units, with limits, smoothing, zoom
 * changes and a second camera in the tree. The fixture gives each test a fresh SceneTree on a 640
 * x 360 design size and a current camera with a non-zero offset, so the tests that expect plain
 * positions clear that offset first. Pointer events enter through the shared Input state, and
 * nodes read them back through the canvas they are drawn on.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

void expect_near(Vector2 actual, Vector2 expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void move_pointer_to(Vector2 screen) {
  InputEventMouseMotion motion;
  motion.position = motion.global_position = screen;
  Input::state().parse_event(motion);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Display::set_design_size({640, 360});
    camera_ = tree_.get_root()->create_child<Camera2D>();
    camera_->set_position({1000, 500});
    camera_->set_offset({20, -10});
    camera_->make_current();
  }
  SceneTree tree_;
  Camera2D* camera_ = nullptr;
};

struct PointerCase {
  double zoom;
  Vector2 screen;
  Vector2 world;
};

}  // namespace

// A world point is centre + (screen - (320, 180)) * zoom. For the last case x = 1020 + (100 - 320)
// * 0.7 = 866 and y = 490 + (300 - 180) * 0.7 = 574. Each pair is checked in both directions, so
// the two conversions must stay inverses.
TEST_F(CameraTest, PointerConversionAtBattleZooms) {
  // The view centres on position + offset = (1020, 490); zoom z shows z world units a pixel.
  const PointerCase cases[] = {
      {1.5, {320, 180}, {1020, 490}},   {1.5, {0, 0}, {540, 220}},     {1.5, {640, 360}, {1500, 760}},
      {0.7, {320, 180}, {1020, 490}},   {0.7, {0, 0}, {796, 364}},     {0.7, {640, 360}, {1244, 616}},
      {0.7, {100, 300}, {866, 574}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " screen (" << c.screen.x << ", " << c.screen.y << ")");
    camera_->set_zoom({c.zoom, c.zoom});
    expect_near(camera_->screen_to_world(c.screen), c.world);
    expect_near(camera_->world_to_screen(c.world), c.screen);
  }
}

TEST_F(CameraTest, ItemsReadThePointerThroughTheirCanvas) {
  camera_->set_zoom({1.5, 1.5});
  auto* unit = tree_.get_root()->create_child<Node2D>("Unit");
  unit->set_position({500, 200});
  auto* layer = tree_.get_root()->create_child<CanvasLayer>();
  layer->set_offset({10, 10});
  auto* button = layer->create_child<Node2D>("Button");

  move_pointer_to({0, 0});
  expect_near(unit->get_global_mouse_position(), {540, 220});
  expect_near(unit->get_local_mouse_position(), {40, 20});
  // The interface layer ignores the camera.
  expect_near(button->get_global_mouse_position(), {-10, -10});
}

TEST_F(CameraTest, LimitsKeepTheViewInside) {
  camera_->set_offset({});
  camera_->set_limit(Camera2D::Side::LEFT, 0);
  camera_->set_limit(Camera2D::Side::TOP, 0);
  camera_->set_limit(Camera2D::Side::RIGHT, 2000);
  camera_->set_limit(Camera2D::Side::BOTTOM, 1000);
  camera_->set_position({100, 100});
  expect_near(camera_->get_camera_screen_center(), {320, 180});
  camera_->set_zoom({1.5, 1.5});
  expect_near(camera_->get_camera_screen_center(), {480, 270});
  camera_->set_zoom({1, 1});
  camera_->set_position({1990, 990});
  expect_near(camera_->get_camera_screen_center(), {1680, 820});
}

TEST_F(CameraTest, SmoothingGlidesUntilReset) {
  camera_->set_offset({});
  // Placed before smoothing is turned on, so the glide has a known start at the origin.
  camera_->set_position({0, 0});
  camera_->set_smoothing_enabled(true);
  camera_->set_smoothing_speed(5);
  camera_->set_position({100, 0});
  expect_near(camera_->get_camera_screen_center(), {0, 0});
  tree_.advance_frame(0.1);  // a fraction 5 × 0.1 of the way
  expect_near(camera_->get_camera_screen_center(), {50, 0});
  camera_->reset_smoothing();
  expect_near(camera_->get_camera_screen_center(), {100, 0});
}

TEST_F(CameraTest, OneCurrentCameraPerTree) {
  EXPECT_EQ(Camera2D::get_current(&tree_), camera_);
  auto* other = tree_.get_root()->create_child<Camera2D>();
  other->make_current();
  EXPECT_EQ(Camera2D::get_current(&tree_), other);
  EXPECT_FALSE(camera_->is_current());
  std::unique_ptr<Node> removed = tree_.get_root()->remove_child(other);
  EXPECT_EQ(Camera2D::get_current(&tree_), nullptr);
  // Being current stays with the removed camera: the tree has none meanwhile, camera_ does not
  // step in, and rejoining restores it.
  tree_.get_root()->add_child(std::move(removed));
  EXPECT_EQ(Camera2D::get_current(&tree_), other);
}

TEST_F(CameraTest, RefusesZoomThatWouldInvertTheView) {
  camera_->set_zoom({0.0, 1.0});
  expect_near(camera_->get_zoom(), {1, 1});
}
