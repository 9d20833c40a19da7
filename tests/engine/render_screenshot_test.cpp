/*
 * Draws small scenes through the software path and reads single pixels back, covering draw order,
 * cameras and layers, tints, mirroring, turning, lines, lights, clipping and saved screenshots.
 * Most tests add solid squares to the fixture's tree, draw a frame and probe points chosen to
 * separate the right result from a likely wrong one. The tree and the renderer live for a whole
 * test, so a second draw also shows what is kept between frames. Exact colours are expected where
 * nothing is blended, and ranges where rounding or falloff comes in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/light2d.h"
#include "engine/render/line2d.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_tree.h"
#include "render_test_support.h"

using namespace engine;
using render_test::Caption;
using render_test::pixel;
using render_test::Rgb;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

class DrawingTest : public render_test::ResourceFolderTest {
 protected:
  void SetUp() override {
    // The base sets up the resource folder that root_ and write_png rely on, so it has to run as
    // well.
    ResourceFolderTest::SetUp();
    Display::set_design_size({640, 360});
  }

  // The sprite keeps its default centring, so `position` is the middle of the square: 40 x 40 at
  // (100, 100) covers 80 to 120 on both axes.
  Sprite* add_sprite(Node* parent, Color color, Vector2 position, Vector2 size = {40, 40}) {
    auto* sprite = parent->create_child<Sprite>();
    sprite->set_texture(Texture::filled(static_cast<int>(size.x), static_cast<int>(size.y), color, "square"));
    sprite->set_position(position);
    return sprite;
  }

  // Draws the tree as it is now; a frame taken earlier does not change with the scene, so tests
  // draw again after each change.
  render_test::Surface draw() { return render_test::draw_frame(tree_, renderer_); }

  // The far edges are excluded, so {400, 40, 110, 30} covers x 400 to 509 and y 40 to 69. Anything
  // but pure black counts, including the faint edges of glyphs. The area must lie within the
  // surface.
  static int count_lit(const SDL_Surface& surface, Rect2 area) {
    int lit = 0;
    for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.end().y); ++y) {
      for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.end().x); ++x) {
        if (pixel(surface, x, y) != kBlack) ++lit;
      }
    }
    return lit;
  }

  SceneTree tree_;
  CanvasRenderer renderer_;
};

}  // namespace

TEST_F(DrawingTest, ScreenshotShowsSpritesAndAChineseLabel) {
  write_png("resource/test/red.png", 40, 40, Color(1, 0, 0));
  write_png("resource/test/blue.png", 40, 40, Color(0, 0, 1));
  auto* red = tree_.get_root()->create_child<Sprite>();
  red->set_texture_path("resource/test/red.png");
  red->set_position({100, 100});
  auto* blue = tree_.get_root()->create_child<Sprite>();
  // Given without its extension, unlike the red one; both forms must find the picture.
  blue->set_texture_path("resource/test/blue");
  blue->set_position({300, 200});
  auto* label = tree_.get_root()->create_child<Caption>("战斗胜利", 24);
  label->set_position({400, 40});

  const auto file = root_ / "shot.png";
  ASSERT_TRUE(save_screenshot(tree_, file.string()));
  const render_test::Surface shot = render_test::load_png(file);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 360);
  EXPECT_EQ(pixel(*shot, 100, 100), kRed);
  // The square begins at 80, so 81 is just inside its corner and 78 just outside.
  EXPECT_EQ(pixel(*shot, 81, 81), kRed);
  EXPECT_EQ(pixel(*shot, 78, 78), kBlack);
  EXPECT_EQ(pixel(*shot, 300, 200), kBlue);
  EXPECT_EQ(pixel(*shot, 10, 10), kBlack);
  // The exact shapes depend on the font, so only the amount of ink is bounded: more than 150
  // pixels rules out a missing label, and fewer than 1650 of the 3300 rules out filled boxes.
  const int glyph_pixels = count_lit(*shot, {400, 40, 110, 30});
  EXPECT_GT(glyph_pixels, 150) << "no glyphs where the label is";
  EXPECT_LT(glyph_pixels, 110 * 30 / 2) << "a block, not glyphs";
  EXPECT_EQ(count_lit(*shot, {400, 75, 110, 30}), 0) << "text outside its line";
}

TEST_F(DrawingTest, ScreenshotToAnUnwritablePathFails) {
  // Capturing starts before the call, since the test wants both a false result and some message,
  // whatever its wording.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_screenshot(tree_, (root_ / "no_such_folder" / "shot.png").string()));
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DrawingTest, ZIndexThenTreeOrderDecideWhatIsOnTop) {
  // Four overlapping pairs, one for each rule. Here green comes first in the tree and wins only by
  // its z index; in the next pair the z indices are equal and the later sprite wins.
  add_sprite(tree_.get_root(), Color(0, 1, 0), {50, 50})->set_z_index(1);
  add_sprite(tree_.get_root(), Color(1, 0, 0), {50, 50});
  add_sprite(tree_.get_root(), Color(1, 0, 0), {150, 50});
  add_sprite(tree_.get_root(), Color(0, 0, 1), {150, 50});
  // A child is drawn after its parent unless its z says otherwise.
  Sprite* parent = add_sprite(tree_.get_root(), Color(1, 0, 0), {250, 50});
  add_sprite(parent, Color(0, 1, 0), {0, 0});
  Sprite* behind = add_sprite(tree_.get_root(), Color(1, 0, 0), {350, 50});
  // A negative z puts the child behind its own parent, so red stays on top.
  add_sprite(behind, Color(0, 0, 1), {0, 0})->set_z_index(-1);
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 50, 50), kGreen);
  EXPECT_EQ(pixel(*frame, 150, 50), kBlue);
  EXPECT_EQ(pixel(*frame, 250, 50), kGreen);
  EXPECT_EQ(pixel(*frame, 350, 50), kRed);
}

TEST_F(DrawingTest, YSortPutsLowerFiguresInFront) {
  auto* units = tree_.get_root()->create_child<YSort>();
  // The squares overlap from y = 90 to 120, so the probe at 105 lies in both. Red is lower on the
  // screen and comes first in the tree, so sorting and tree order give opposite answers.
  add_sprite(units, Color(1, 0, 0), {100, 110});
  add_sprite(units, Color(0, 0, 1), {100, 100});
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 100, 105), kRed);
  units->set_sort_enabled(false);
  EXPECT_EQ(pixel(*draw(), 100, 105), kBlue);
}

TEST_F(DrawingTest, CanvasLayersDrawAboveTheWorldAndIgnoreTheCamera) {
  auto* camera = tree_.get_root()->create_child<Camera2D>();
  camera->set_position({1000, 1000});
  camera->set_zoom({2, 2});
  camera->make_current();
  auto* hud = tree_.get_root()->create_child<CanvasLayer>();
  add_sprite(hud, Color(0, 1, 0), {320, 180}, {10, 10});
  // The high z index shows that layer order comes first: z only ranks items within one canvas.
  add_sprite(tree_.get_root(), Color(1, 0, 0), {1000, 1000})->set_z_index(100);
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 320, 180), kGreen);
  // 40 world units at zoom 2 cover 20 screen pixels around the centre.
  EXPECT_EQ(pixel(*frame, 328, 180), kRed);
  // The red square spans x 310 to 330 on screen; at zoom 1 it would reach 340 and cover this
  // pixel.
  EXPECT_EQ(pixel(*frame, 333, 180), kBlack);
}

TEST_F(DrawingTest, CanvasModulateTintsTheWorldAndMayBrighten) {
  add_sprite(tree_.get_root(), Color(1, 1, 1), {100, 100});
  // Dark enough for doubling to stay in range: about 64 * 2 = 128. A tint that stopped at 1 would
  // leave it at 64.
  add_sprite(tree_.get_root(), Color(0.25f, 0.25f, 0.25f), {200, 100});
  auto* hud = tree_.get_root()->create_child<CanvasLayer>();
  add_sprite(hud, Color(1, 1, 1), {300, 100});
  auto* tint = tree_.get_root()->create_child<CanvasModulate>();

  tint->set_color(Color(0.5f, 0.5f, 1.0f));
  auto frame = draw();
  const Rgb dimmed = pixel(*frame, 100, 100);
  EXPECT_NEAR(dimmed.r, 128, 2);
  EXPECT_EQ(dimmed.b, 255);
  EXPECT_EQ(pixel(*frame, 300, 100), kWhite);

  tint->set_color(Color(2.0f, 2.0f, 2.0f));
  frame = draw();
  EXPECT_NEAR(pixel(*frame, 200, 100).g, 128, 3);
  // Hiding the node takes the tint away, and the grey square returns to its own value.
  tint->hide();
  EXPECT_NEAR(pixel(*draw(), 200, 100).g, 64, 2);
}

TEST_F(DrawingTest, ModulateReachesChildrenSelfModulateDoesNot) {
  Sprite* parent = add_sprite(tree_.get_root(), Color(1, 1, 1), {100, 100});
  // Placed at (200, 100) on screen, clear of the parent, so each probe sees one sprite only.
  add_sprite(parent, Color(1, 1, 1), {100, 0});
  parent->set_modulate(Color(1, 0, 0));
  auto frame = draw();
  EXPECT_EQ(pixel(*frame, 100, 100), kRed);
  EXPECT_EQ(pixel(*frame, 200, 100), kRed);
  // Back to the neutral colour first, or the red tint would mix with the self tint tested next.
  parent->set_modulate(Color());
  parent->set_self_modulate(Color(0, 0, 1));
  frame = draw();
  EXPECT_EQ(pixel(*frame, 100, 100), kBlue);
  EXPECT_EQ(pixel(*frame, 200, 100), kWhite);
}

TEST_F(DrawingTest, FlipAndNegativeScaleMirror) {
  // Left half red, right half blue.
  std::vector<uint32_t> halves(40 * 40);
  // Pixels are 32-bit with alpha in the top byte, then red, green and blue. The column i % 40
  // picks the colour, so every row is the same.
  for (int i = 0; i < 40 * 40; ++i) halves[static_cast<size_t>(i)] = (i % 40) < 20 ? 0xFFFF0000u : 0xFF0000FFu;
  const auto texture = Texture::from_pixels(40, 40, halves.data(), "halves");
  auto make = [&](Vector2 at) {
    auto* sprite = tree_.get_root()->create_child<Sprite>();
    sprite->set_texture(texture);
    sprite->set_position(at);
    return sprite;
  };
  make({100, 100});
  make({200, 100})->set_flip_h(true);
  // Mirrors around the sprite's own centre, so it still covers x 280 to 320 with the halves
  // swapped.
  make({300, 100})->set_scale({-1, 1});
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 90, 100), kRed);
  EXPECT_EQ(pixel(*frame, 190, 100), kBlue);
  EXPECT_EQ(pixel(*frame, 290, 100), kBlue);
  EXPECT_EQ(pixel(*frame, 310, 100), kRed);
}

TEST_F(DrawingTest, RotatedAndSkewedSpritesKeepTheirShape) {
  add_sprite(tree_.get_root(), Color(0, 1, 0), {100, 100})->set_rotation_degrees(45);
  auto* holder = tree_.get_root()->create_child<Node2D>("Holder");
  holder->set_position({300, 100});
  holder->set_scale({2, 1});
  // Turned under a stretched parent: a rhombus, drawn as triangles.
  add_sprite(holder, Color(0, 0, 1), {0, 0})->set_rotation_degrees(45);
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 100, 100), kGreen);
  // Half the diagonal of a 40 px square is 20 * 1.414, about 28, so 25 px below the centre is
  // inside only if the square has turned.
  EXPECT_EQ(pixel(*frame, 100, 125), kGreen);  // a diamond reaches 28 px down
  EXPECT_EQ(pixel(*frame, 122, 122), kBlack);  // where the unturned corner was
  EXPECT_EQ(pixel(*frame, 300, 100), kBlue);
  EXPECT_EQ(pixel(*frame, 350, 100), kBlue);  // 56 px either side, 28 up and down
  EXPECT_EQ(pixel(*frame, 300, 130), kBlack);
  // Inside the rhombus's bounding box but outside its slanted edge: 40 / 56.6 + 10 / 28.3 is about
  // 1.06, just over 1. Filling the whole box would fail here.
  EXPECT_EQ(pixel(*frame, 340, 110), kBlack);
}

TEST_F(DrawingTest, UnchangedItemsKeepTheirDrawing) {
  auto* caption = tree_.get_root()->create_child<Caption>("士兵", 16);
  draw();
  draw();
  // Two frames but one call: an item's drawing is kept and reused until update() asks for a new
  // one.
  EXPECT_EQ(caption->draws, 1);
  caption->update();
  draw();
  EXPECT_EQ(caption->draws, 2);
  caption->hide();
  caption->update();
  draw();
  EXPECT_EQ(caption->draws, 2);  // hidden items are not asked
}

TEST_F(DrawingTest, LinesAndLightsDraw) {
  auto* line = tree_.get_root()->create_child<Line2D>();
  line->set_points({{20, 300}, {200, 300}, {200, 340}});
  line->set_width(4);
  line->set_default_color(Color(1, 0, 0));
  auto* light = tree_.get_root()->create_child<Light2D>();
  light->set_position({400, 100});
  light->set_radius(50);
  light->set_color(Color(1, 1, 0));
  light->set_energy(1.0);
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 100, 300), kRed);
  // A width of 4 is split evenly around the path, so the line covers y 298 to 302.
  EXPECT_EQ(pixel(*frame, 100, 301), kRed);
  EXPECT_EQ(pixel(*frame, 200, 320), kRed);
  EXPECT_EQ(pixel(*frame, 100, 310), kBlack);
  const Rgb center = pixel(*frame, 400, 100);
  EXPECT_GT(center.r, 200);
  EXPECT_GT(center.g, 200);
  EXPECT_EQ(center.b, 0);
  // At 40 of the 50 px radius the light must be weaker than at its centre, and at 60 px there must
  // be none.
  EXPECT_LT(pixel(*frame, 440, 100).r, center.r);
  EXPECT_EQ(pixel(*frame, 460, 100), kBlack);
}

namespace {

// Cuts its children to a square of its own space, as a scrolling panel does.
class Window20 : public Node2D {
 public:
  Window20() : Node2D("Window20") {}
  // The rectangle is in the node's own space, so the cut area moves with the node.
  std::optional<Rect2> get_clip_rect() const override { return Rect2(0, 0, 20, 20); }
};

}  // namespace

TEST_F(DrawingTest, ClipRectsCutDescendantsAndNest) {
  auto* outer = tree_.get_root()->create_child<Window20>();
  outer->set_position({100, 100});
  add_sprite(outer, Color(1, 0, 0), {0, 0});
  auto* inner = outer->create_child<Window20>();
  inner->set_position({10, 10});
  // The green square spans 100 to 140 on screen. The inner window cuts it to 110 to 130 and the
  // outer one then to 110 to 120, so 115 is green, while 105 shows the red below.
  add_sprite(inner, Color(0, 1, 0), {10, 10});
  // Drawn after both windows, it would vanish if a clip were left in force.
  add_sprite(tree_.get_root(), Color(0, 0, 1), {200, 100});
  const auto frame = draw();
  EXPECT_EQ(pixel(*frame, 105, 105), kRed);
  EXPECT_EQ(pixel(*frame, 90, 90), kBlack);
  EXPECT_EQ(pixel(*frame, 110, 125), kBlack);
  EXPECT_EQ(pixel(*frame, 115, 115), kGreen);
  EXPECT_EQ(pixel(*frame, 125, 125), kBlack) << "inside the inner window but outside the outer one";
  EXPECT_EQ(pixel(*frame, 200, 100), kBlue) << "items after the windows are not cut";
}

TEST_F(DrawingTest, DrawCallsOutsideTheCallbackAreRefused) {
  auto* item = tree_.get_root()->create_child<Node2D>();
  testing::internal::CaptureStderr();
  item->draw_rect({0, 0, 10, 10}, Color());
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  // The refused call must leave nothing behind in the item's list, besides reporting the error.
  EXPECT_TRUE(item->get_draw_list().empty());
}
