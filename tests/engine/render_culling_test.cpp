/*
 * Guards the renderer's skipping of off-screen items: a picture that reaches the screen by a
 * sliver must still be drawn. One test runs a table of small scenes and probes one pixel in each;
 * the other changes a single scene step by step and probes the same pixel after every change. Both
 * keep one tree and one renderer throughout, so whatever the renderer remembers from earlier
 * frames is put to the test as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "render_test_support.h"

using namespace engine;
using render_test::draw_frame;
using render_test::pixel;
using render_test::Rgb;

namespace {

const Rgb kRed{255, 0, 0};

// Not centred by default, so `position` is the picture's top-left corner and the sliver sums below
// can be read off directly.
Sprite* red(Node* parent, Vector2 size, Vector2 position, bool centered = false) {
  auto* sprite = parent->create_child<Sprite>();
  sprite->set_texture(Texture::filled(static_cast<int>(size.x), static_cast<int>(size.y), Color(1, 0, 0), "red"));
  sprite->set_centered(centered);
  sprite->set_position(position);
  return sprite;
}

// Scenes that leave only a sliver of a red picture on the 640 x 360 screen.
class CullingTest : public ::testing::Test {
 protected:
  void SetUp() override { Display::set_design_size({640, 360}); }

  // Every call draws a whole new frame, so a probe shows the scene as it stands after the latest
  // change. The surface lives only until the end of this expression, which is long enough for the
  // pixel to be read.
  Rgb at(int x, int y) { return pixel(*draw_frame(tree, renderer), x, y); }

  SceneTree tree;
  CanvasRenderer renderer;
};

struct Sliver {
  std::string name;
  std::function<void(Node& root)> build;
  int x, y;  // a screen pixel the sliver covers
};

}  // namespace

TEST_F(CullingTest, ItemsReachingIntoTheViewAreDrawn) {
  const std::vector<Sliver> cases = {
      {"left edge", [](Node& root) { red(&root, {10, 10}, {-9.5, 100}); }, 0, 104},
      {"bottom right corner", [](Node& root) { red(&root, {10, 10}, {639.5, 359.5}); }, 639, 359},
      {"turned bar",
       [](Node& root) {
         // Its centre and box corners lie off screen; only the turned bar's end comes in.
         red(&root, {200, 6}, {-50, 180}, true)->set_rotation_degrees(45);
       },
       6, 236},
      {"scaled parent",
       [](Node& root) {
         // The scale makes the 10 x 4 picture 100 x 40, spanning x -95 to 5. Bounds that missed
         // the parent's scale would end at -85 and lose it.
         auto* parent = root.create_child<Node2D>();
         parent->set_position({-95, 300});
         parent->set_scale({10, 10});
         red(parent, {10, 4}, {});
       },
       2, 305},
      {"child outside its parent's drawing",
       [](Node& root) {
         // The child starts at -500 + 495 = -5 and shows 5 pixels, while its parent ends at -496.
         // Skipping the parent must not skip the child.
         Sprite* parent = red(&root, {4, 4}, {-500, 100});
         red(parent, {10, 10}, {495, 0});
       },
       2, 102},
      {"grandchild of items far away",
       [](Node& root) {
         // The offsets cancel out: -3000 + 1000 + 2320 = 320 across and -3000 + 1000 + 2180 = 180
         // down.
         auto* far = root.create_child<Node2D>();
         far->set_position({-3000, -3000});
         auto* middle = far->create_child<Node2D>();
         middle->set_position({1000, 1000});
         red(middle, {10, 10}, {2000 + 320, 2000 + 180});
       },
       325, 185},
      {"picture below a plain node, drawn from the layer",
       [](Node& root) {
         // A plain Node has no transform and breaks the chain, so the picture lies at (100, 100)
         // and not at x = -2900.
         auto* far = root.create_child<Node2D>();
         far->set_position({-3000, 0});
         Node* plain = far->create_child<Node>();
         red(plain, {10, 10}, {100, 100});
       },
       105, 105},
      {"many children under a y-sort",
       [](Node& root) {
         // Only the last of 201 children is in view, from x = 630.5; the others start at -1000 and
         // run further left.
         auto* sorter = root.create_child<YSort>();
         for (int i = 0; i < 200; ++i) red(sorter, {10, 10}, {-1000.0 - i * 20, 50});
         red(sorter, {10, 10}, {630.5, 50});
       },
       639, 55},
      {"zoomed and turned camera",
       [](Node& root) {
         auto* camera = root.create_child<Camera2D>();
         camera->set_zoom({2, 2});
         camera->make_current();
         // At zoom 2 the view spans x -640..640 around the camera; this lies at its left edge.
         red(&root, {10, 10}, {-649, 0});
       },
       0, 182},
  };
  for (const Sliver& sliver : cases) {
    SCOPED_TRACE(sliver.name);
    Node* root = tree.get_root()->create_child<Node>("Scene");
    sliver.build(*root);
    EXPECT_EQ(at(sliver.x, sliver.y), kRed);
    // The returned owner is dropped, which destroys the scene. Otherwise its red picture or its
    // current camera could affect the next case.
    tree.get_root()->remove_child(root);
  }
}

// The bounds kept between frames follow every change that moves a drawing into view.
TEST_F(CullingTest, KeptBoundsFollowChangesBetweenFrames) {
  Node* root = tree.get_root();
  auto* unit = root->create_child<Node2D>();
  unit->set_position({-400, 100});
  auto* body = unit->create_child<Node2D>();
  Sprite* arm = red(body, {10, 10}, {0, 0});
  // This first frame matters: it lets the renderer take bounds for the unit while the arm is out
  // of view at x -400 to -390. The later changes must then replace them.
  EXPECT_EQ(at(5, 105), (Rgb{0, 0, 0}));

  arm->set_position({400, 0});  // a grandchild moves
  EXPECT_EQ(at(5, 105), kRed);
  arm->set_position({0, 0});
  EXPECT_EQ(at(5, 105), (Rgb{0, 0, 0}));

  // Grows to x -400 to 20 without moving, so a texture change alone has to refresh the bounds.
  arm->set_texture(Texture::filled(420, 10, Color(1, 0, 0), "long"));  // its picture grows
  EXPECT_EQ(at(5, 105), kRed);
  arm->set_texture(Texture::filled(10, 10, Color(1, 0, 0), "short"));
  EXPECT_EQ(at(5, 105), (Rgb{0, 0, 0}));

  // The arm is short and far left again, so from here on only this sprite can light the pixel.
  Sprite* added = red(body, {10, 10}, {400, 0});  // a child joins
  EXPECT_EQ(at(5, 105), kRed);
  added->hide();
  EXPECT_EQ(at(5, 105), (Rgb{0, 0, 0}));
  added->show();
  EXPECT_EQ(at(5, 105), kRed);
  body->hide();  // a hidden parent takes its children along
  EXPECT_EQ(at(5, 105), (Rgb{0, 0, 0}));
}
