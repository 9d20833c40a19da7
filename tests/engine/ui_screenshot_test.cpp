/*
 * Draws real controls into a picture and checks its pixels, one by one or by counting. The fixture
 * builds a form, lays it out and scrolls its list; a test may then move the pointer or add
 * controls, draws the tree, and works out from the laid-out rectangles where to look. Controls
 * that a test adds to the form's layer need another layout first. The showcase test goes through a
 * PNG file, saved and loaded again.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas_renderer.h"
#include "engine/render/render_backend.h"
#include "engine/render/screenshot.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/range.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_progress.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_showcase.h"
#include "render_test_support.h"
#include "ui_test_support.h"

using namespace engine;
using render_test::pixel;
using render_test::Rgb;

namespace {

// The cast cuts off the fraction, so 0.5 is added first to round to the nearest step: 0.2 becomes
// 51, even where the float product falls just short of it.
Rgb rgb(Color c) {
  return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
          static_cast<int>(c.b * 255.0f + 0.5f)};
}

constexpr Color kPage(0.2f, 0.2f, 0.2f);
constexpr Color kRowColors[] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0), Color(1, 0, 1)};

// A small form: a title, two buttons, a bar half full and a list of coloured rows
// scrolled by 20.
class UiScreenshotTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* page = add<Panel>({20, 20, 320, 320});
    page->set_style(StyleBox::flat(kPage));
    auto* form = page->create_child<VBoxContainer>();
    form->set_anchors_preset(LayoutPreset::FULL_RECT);
    form->set_offsets({10, 10, -10, -10});
    title_ = form->create_child<Label>("战斗报告");
    auto* buttons = form->create_child<HBoxContainer>();
    confirm_ = buttons->create_child<Button>("确定");
    cancel_ = buttons->create_child<Button>("取消");
    cancel_->set_disabled(true);
    for (Button* b : {confirm_, cancel_}) b->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
    bar_ = form->create_child<ProgressBar>();
    bar_->set_custom_minimum_size({0, 16});
    bar_->set_value(50);
    list_ = form->create_child<ScrollContainer>();
    list_->set_custom_minimum_size({0, 90});
    auto* rows = list_->create_child<VBoxContainer>();
    rows->set_separation(0);
    for (Color c : kRowColors) rows->create_child<ColorRect>(c)->set_custom_minimum_size({0, 40});
    layout();
    // The scroll is clamped to the content, so it is set after the layout has sized the rows: five
    // of 40 make 200, the view shows 90, and 20 is well within the 110 left.
    list_->set_v_scroll(20);
  }

  render_test::Surface draw() { return render_test::draw_frame(tree_, renderer_); }

  // The right and bottom edges are left out: an area {24, 24, 280, 200} covers x 24 to 303 and y
  // 24 to 223.
  static int count_differing(const SDL_Surface& shot, const Rect2& area, Rgb background) {
    int count = 0;
    for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.end().y); ++y) {
      for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.end().x); ++x) {
        if (pixel(shot, x, y) != background) ++count;
      }
    }
    return count;
  }

  CanvasRenderer renderer_;
  Label* title_ = nullptr;
  Button* confirm_ = nullptr;
  Button* cancel_ = nullptr;
  ProgressBar* bar_ = nullptr;
  ScrollContainer* list_ = nullptr;
};

// A red ring 40 across, 8 thick, on a clear picture.
std::shared_ptr<Texture> ring_texture() {
  constexpr int kSize = 40;
  std::vector<uint32_t> argb(kSize * kSize, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distances are taken from the pixel's middle, hence the 0.5. In column 20 the rows 0 to 7
      // lie 19.5 down to 12.5 from the centre and are red; row 8, at 11.5, is in the hole.
      const double r = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0);
      if (r >= 12.0 && r <= 20.0) argb[static_cast<size_t>(y * kSize + x)] = 0xFFFF0000u;
    }
  }
  return Texture::from_pixels(kSize, kSize, argb.data(), "ring");
}

}  // namespace

TEST_F(UiScreenshotTest, RingsFillFromTheirStartAngleEitherWay) {
  using Mode = TextureProgress::FillMode;
  struct Case {
    Mode mode;
    double start;
    double degrees;
    double value;
    std::vector<double> filled;  // angles on the ring, clockwise from up
    std::vector<double> empty;
  };
  // The value is a share of the fill degrees, laid off from the start angle. In the fourth case 60
  // of 100 is 216 degrees, run backwards from -90 (270) to 54: so 260, 180, 70 and 60 are red,
  // while 40, 0 and 280 are not. In the third, half of 180 fills 90 to 180.
  const std::vector<Case> cases = {
      {Mode::CLOCKWISE, 0, 360, 25, {10, 45, 80}, {100, 180, 270, 350}},
      {Mode::COUNTER_CLOCKWISE, 0, 360, 25, {280, 315, 350}, {10, 90, 180, 260}},
      {Mode::CLOCKWISE, 90, 180, 50, {100, 135, 170}, {80, 190, 270, 0}},
      {Mode::COUNTER_CLOCKWISE, -90, 360, 60, {260, 180, 60, 70}, {280, 0, 40}},
      {Mode::CLOCKWISE, 0, 360, 100, {0, 45, 135, 225, 315, 359}, {}},
      {Mode::CLOCKWISE, 0, 360, 0, {}, {0, 90, 180, 270}},
  };
  const auto ring = ring_texture();
  std::vector<TextureProgress*> bars;
  for (size_t i = 0; i < cases.size(); ++i) {
    // The bars stand right of the form, 45 apart so that rings 40 wide don't touch. With no size
    // given they grow to their picture, which puts the ring's centre at the rectangle's centre. A
    // seventh case would land on the first.
    auto* bar = add<TextureProgress>({360.0 + 45.0 * static_cast<double>(i % 6), 20, 0, 0});
    bar->set_progress_texture(ring);
    bar->set_fill_mode(cases[i].mode);
    bar->set_radial_initial_angle(cases[i].start);
    bar->set_radial_fill_degrees(cases[i].degrees);
    bar->set_value(cases[i].value);
    bars.push_back(bar);
  }
  layout();
  const auto shot = draw();
  const Rgb red{255, 0, 0};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vector2 centre = bars[i]->get_global_rect().get_center();
    auto on_ring = [&](double degrees) {
      // Angle 0 points up and y grows downwards, so the cosine is negated: 90 degrees gives (16,
      // 0), to the right. Radius 16 is the middle of the band from 12 to 20, clear of both edges.
      const Vector2 p = centre + Vector2(std::sin(deg2rad(degrees)), -std::cos(deg2rad(degrees))) * 16.0;
      return pixel(*shot, p.x, p.y);
    };
    for (double a : cases[i].filled) EXPECT_EQ(on_ring(a), red) << "case " << i << " at " << a << "°";
    for (double a : cases[i].empty) EXPECT_NE(on_ring(a), red) << "case " << i << " at " << a << "°";
    EXPECT_NE(pixel(*shot, centre.x, centre.y), red) << "case " << i << ": the ring's hole stays clear";
  }
}

TEST_F(UiScreenshotTest, AFormBuiltInCodeDrawsItsControls) {
  const Theme& theme = default_theme();
  // The pointer rests on the button without pressing it, so the hovered look is the one drawn.
  move(confirm_->get_global_rect().get_center() + Vector2{0, 6});
  const auto shot = draw();

  const Rect2 title = title_->get_global_rect();
  const int glyphs = count_differing(*shot, title, rgb(kPage));
  EXPECT_GT(glyphs, 60) << "no glyphs where the title is";
  EXPECT_LT(glyphs, title.size.x * title.size.y / 2) << "a block, not glyphs";

  // Inside the buttons, below their text: the hovered look and the disabled look.
  auto just_inside = [](const Rect2& r) { return Vector2{r.position.x + 3, r.end().y - 3}; };
  const Vector2 on_confirm = just_inside(confirm_->get_global_rect());
  const Vector2 on_cancel = just_inside(cancel_->get_global_rect());
  EXPECT_EQ(pixel(*shot, on_confirm.x, on_confirm.y), rgb(theme.button_hover.bg_color));
  EXPECT_EQ(pixel(*shot, on_cancel.x, on_cancel.y), rgb(theme.button_disabled.bg_color));

  const Rect2 bar = bar_->get_global_rect();
  const double middle = bar.get_center().y;
  // At value 50 the fill ends in the middle, so the quarter point lies in it and the three-quarter
  // point beyond it.
  EXPECT_EQ(pixel(*shot, bar.position.x + bar.size.x * 0.25, middle), rgb(theme.progress_fill.bg_color));
  EXPECT_EQ(pixel(*shot, bar.position.x + bar.size.x * 0.75, middle), rgb(theme.progress_background.bg_color));

  // The list shows content 20 to 110: the end of the red row, the green one, most of the
  // blue one; nothing of them outside the view.
  const Rect2 view = list_->get_global_rect();
  const double x = view.get_center().x;
  // With the scroll at 20, a point 10 below the view's top is content 30, in the red row (0 to
  // 40); 30 is content 50, in the green; 85 is content 105, in the blue.
  EXPECT_EQ(pixel(*shot, x, view.position.y + 10), rgb(kRowColors[0]));
  EXPECT_EQ(pixel(*shot, x, view.position.y + 30), rgb(kRowColors[1]));
  EXPECT_EQ(pixel(*shot, x, view.position.y + 85), rgb(kRowColors[2]));
  // Without clipping these three points would show rows: 2 above the view is content 18, red; 2
  // below it is 112, blue; 40 below it is 150, yellow.
  EXPECT_EQ(pixel(*shot, x, view.position.y - 2), rgb(kPage)) << "the red row is cut at the top of the view";
  EXPECT_EQ(pixel(*shot, x, view.end().y + 2), rgb(kPage)) << "the blue row is cut at the bottom";
  EXPECT_EQ(pixel(*shot, x, view.end().y + 40), rgb(kPage)) << "nor are the rows further down";
}

TEST_F(UiScreenshotTest, TheShowcaseScreenDrawsIntoAScreenshot) {
  // The form would otherwise be drawn along with the showcase and disturb the counts.
  layer_->hide();
  tree_.get_root()->add_child(make_ui_showcase());
  frame();
  const auto file =
      std::filesystem::temp_directory_path() / ("sandtable_ui_showcase_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(save_screenshot(tree_, file.string()));
  const render_test::Surface shot = render_test::load_png(file);
  // The file goes before the load is checked, so a failed load leaves nothing behind in the
  // temporary folder.
  std::filesystem::remove(file);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(pixel(*shot, 4, 4), (Rgb{18, 20, 26})) << "the screen's background";
  // Both panels hold drawn controls: many pixels differ from the panel's own colour.
  const Rgb panel = pixel(*shot, 20, 340);
  EXPECT_GT(count_differing(*shot, {24, 24, 280, 200}, panel), 5000);
  EXPECT_GT(count_differing(*shot, {334, 24, 280, 300}, panel), 5000);
}
