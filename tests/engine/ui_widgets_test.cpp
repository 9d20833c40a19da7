/*
 * Checks single controls by their values, their signals and the draw commands they record, without
 * drawing a picture. A test sets a control up, calls refresh_drawing() so that the command list
 * matches the present state, and reads rectangles, textures or text out of it. Where sizes follow
 * from content, a layout comes first. Clicks and animation run through the shared fixture's input
 * queue and frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/animation/tween.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "engine/ui/option_button.h"
#include "engine/ui/popup.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_progress.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// The lines a canvas item draws as text.
std::vector<std::string> drawn_text(CanvasItem& item) {
  // The list is rebuilt first, so that it shows what the setters called just before have changed.
  item.refresh_drawing();
  std::vector<std::string> lines;
  for (const DrawCommand& command : item.get_draw_list().commands()) {
    // get_if gives null for other kinds of command, so backgrounds and pictures are passed over.
    if (const auto* text = std::get_if<TextCommand>(&command)) lines.push_back(text->text);
  }
  return lines;
}

class UiWidgetsTest : public ui_test::UiTest {};

}  // namespace

TEST_F(UiWidgetsTest, ALabelShowsTheLeadingShareOfItsCharacters) {
  auto* label = add<Label>({0, 0, 300, 60}, "一二三\n四五六七");
  EXPECT_EQ(label->get_total_character_count(), 7);
  struct Case {
    double ratio;
    std::vector<std::string> lines;
  };
  // The line break isn't counted among the 7 characters. Half of them is 3.5, cut to 3, which is
  // the first line, and the second is then not drawn at all; five sevenths is 5, so two are left
  // for the second line. A ratio above 1 shows everything.
  const std::vector<Case> cases = {
      {1.0, {"一二三", "四五六七"}}, {0.5, {"一二三"}}, {5.0 / 7.0, {"一二三", "四五"}},
      {0.0, {}}, {3.0, {"一二三", "四五六七"}}};
  for (const Case& c : cases) {
    label->set_percent_visible(c.ratio);
    EXPECT_EQ(drawn_text(*label), c.lines) << "ratio " << c.ratio;
  }
}

// A cut label keeps to its width: a long line ends in an ellipsis inside it, a short one
// is drawn whole, and the label asks for no width of its own.
TEST_F(UiWidgetsTest, ACutLabelEndsALongLineInAnEllipsisInsideItsWidth) {
  auto* label = add<Label>({0, 0, 60, 20}, "一二三四五六七八九十");
  label->set_clip_text(true);
  layout();
  const std::vector<std::string> lines = drawn_text(*label);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("一二")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("…")) << lines[0];
  EXPECT_LE(label->get_text_rect().size.x, 60.0);
  EXPECT_EQ(label->get_size().x, 60.0);
  label->set_text("一二");
  EXPECT_EQ(drawn_text(*label), std::vector<std::string>{"一二"});
  label->set_clip_text(false);
  label->set_text("一二三四五六七八九十");
  // The label takes its new width in the layout, so the size is read after it.
  layout();
  EXPECT_GT(label->get_size().x, 60.0) << "an uncut label grows to its text";
}

TEST_F(UiWidgetsTest, AnimationsReachControlsByPropertyName) {
  // The tween finds properties by name, so the names must be registered before the first
  // interpolation is set up.
  register_builtin_properties();
  auto* label = add<Label>({0, 0, 300, 60}, "八个字的一句话吧");
  auto* bar = add<ProgressBar>({0, 100, 200, 20});
  auto* tween = tree_.get_root()->create_child<Tween>();
  ASSERT_TRUE(
      tween->interpolate_property(label, "percent_visible", 0.0, 1.0, 1.0, Tween::TRANS_LINEAR, Tween::EASE_IN));
  ASSERT_TRUE(tween->interpolate_property(label, "rect_position", Vector2{0, 0}, Vector2{100, 50}, 1.0,
                                          Tween::TRANS_LINEAR, Tween::EASE_IN));
  ASSERT_TRUE(tween->interpolate_property(bar, "value", 0.0, 100.0, 1.0, Tween::TRANS_LINEAR, Tween::EASE_IN));
  ASSERT_TRUE(tween->start());
  // Thirty frames of 1/60 second are half of the one-second tweens: 4 of 8 characters, x 50 of 100
  // and value 50. The steps add up with small rounding errors, hence the tolerance.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NEAR(label->get_percent_visible(), 0.5, 1e-6);
  EXPECT_EQ(drawn_text(*label), (std::vector<std::string>{"八个字的"}));
  EXPECT_NEAR(label->get_position().x, 50, 1e-6);
  EXPECT_NEAR(bar->get_value(), 50, 1e-6);
}

TEST_F(UiWidgetsTest, ProgressValuesStayInRangeAndReportChanges) {
  auto* bar = add<ProgressBar>({0, 0, 200, 20});
  std::vector<double> reported;
  bar->value_changed.connect([&reported](double v) { reported.push_back(v); });
  bar->set_value(66);
  bar->set_value(66);
  bar->set_value(140);
  bar->set_value(-5);
  // The second 66 changes nothing and isn't reported; 140 is reported as the 100 it is held to,
  // and -5 as 0.
  EXPECT_EQ(reported, (std::vector<double>{66, 100, 0}));
  bar->set_max(50);
  bar->set_value(25);
  EXPECT_DOUBLE_EQ(bar->get_as_ratio(), 0.5);
  // Raising the minimum to 50 pulls the value up from 25 and leaves a range of 50 to 50, whose
  // ratio is defined as 0.
  bar->set_min(50);
  EXPECT_EQ(bar->get_value(), 50);
  EXPECT_EQ(bar->get_as_ratio(), 0.0) << "an empty range is no division by zero";
}

TEST_F(UiWidgetsTest, AnOptionButtonChoosesFromItsList) {
  auto* option = add<OptionButton>({100, 40, 120, 30});
  for (const char* item : {"白天", "黄昏", "夜晚"}) option->add_item(item);
  // Chosen before the handler is connected, so that the list below holds just what the clicks
  // pick.
  option->select(0);
  std::vector<int> chosen;
  option->item_selected.connect([&chosen](int index) { chosen.push_back(index); });
  EXPECT_EQ(option->get_text(), "白天");

  click({150, 55});
  ASSERT_TRUE(option->is_list_open());
  // The rows have come up with the click, so they need a layout before their rectangles mean
  // anything.
  layout();
  // The path goes through nodes the button builds for itself; renaming one of them breaks this
  // lookup.
  auto* rows = option->get_node_as<VBoxContainer>("ListLayer/Popup/VBoxContainer");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->get_child_count(), 3);
  const Rect2 second = dynamic_cast<Control*>(rows->get_child(1))->get_global_rect();
  // The button runs from y 40 to 40 + 30 = 70.
  EXPECT_GE(second.position.y, 70) << "the list opens below the button";
  click(second.get_center());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(option->get_text(), "黄昏");
  EXPECT_FALSE(option->is_list_open());

  click({150, 55});
  // The press lands far from both button and list: it closes the list and must not count as a
  // choice.
  click({500, 300});
  EXPECT_FALSE(option->is_list_open()) << "a press outside closes it";
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(UiWidgetsTest, ToggleAndPictureButtons) {
  auto* check = add<CheckButton>({0, 0, 120, 24}, "静音");
  std::vector<bool> states;
  check->toggled.connect([&states](bool on) { states.push_back(on); });
  click({60, 12});
  click({60, 12});
  EXPECT_EQ(states, (std::vector<bool>{true, false}));

  auto normal = Texture::filled(40, 30, Color(1, 0, 0), "normal");
  auto pressed = Texture::filled(40, 30, Color(0, 1, 0), "pressed");
  auto* picture = add<TextureButton>({200, 0, 0, 0});
  picture->set_normal_texture(normal);
  picture->set_pressed_texture(pressed);
  layout();
  EXPECT_EQ(picture->get_size(), (Vector2{40, 30})) << "as large as its picture";
  // Redraws on each call, so it tells which picture stands for the button's state at that moment.
  // The picture is taken to be the first command.
  auto shown = [picture] {
    picture->refresh_drawing();
    return std::get<TextureRectCommand>(picture->get_draw_list().commands().front()).texture;
  };
  EXPECT_EQ(shown(), normal);
  // Left held down on purpose: the pressed picture shows until the release below.
  press({210, 10});
  EXPECT_EQ(shown(), pressed);
  release({210, 10});
  picture->set_disabled(true);
  EXPECT_EQ(shown(), normal) << "no picture of its own for disabled: the normal one";
}

TEST_F(UiWidgetsTest, PictureBarsShowThePartOfTheirPictureTheValueFills) {
  auto* bar = add<TextureProgress>({0, 0, 0, 0});
  bar->set_progress_texture(Texture::filled(80, 20, Color(0, 1, 0), "fill"));
  bar->set_value(25);
  struct Case {
    TextureProgress::FillMode mode;
    Rect2 part;
  };
  // At 25 of 100 a quarter of the 80 by 20 picture shows: 20 of the width or 5 of the height.
  // Filling from the right starts at 80 - 20 = 60, filling from the bottom at 20 - 5 = 15.
  for (const Case& c : {Case{TextureProgress::FillMode::LEFT_TO_RIGHT, {0, 0, 20, 20}},
                        Case{TextureProgress::FillMode::RIGHT_TO_LEFT, {60, 0, 20, 20}},
                        Case{TextureProgress::FillMode::TOP_TO_BOTTOM, {0, 0, 80, 5}},
                        Case{TextureProgress::FillMode::BOTTOM_TO_TOP, {0, 15, 80, 5}}}) {
    bar->set_fill_mode(c.mode);
    bar->refresh_drawing();
    const auto& command = std::get<TextureRectCommand>(bar->get_draw_list().commands().front());
    // The place drawn and the part of the picture used are the same rectangle, as the picture
    // keeps its own scale.
    EXPECT_EQ(command.rect, c.part) << "mode " << static_cast<int>(c.mode);
    EXPECT_EQ(command.source, c.part) << "the picture is cut, not squeezed";
  }
}

TEST_F(UiWidgetsTest, PicturesStretchOrKeepTheirShape) {
  auto* picture = add<TextureRect>({0, 0, 200, 100});
  picture->set_texture(Texture::filled(40, 20, Color(1, 0, 0), "banner"));
  struct Case {
    TextureRect::StretchMode mode;
    Rect2 drawn;
  };
  // The 40 by 20 picture sits in a 200 by 100 box. Centred at its own size it starts at (200 - 40)
  // / 2 = 80 and (100 - 20) / 2 = 40. Keeping its shape it can grow five times both ways, so it
  // fills the box just as SCALE does.
  for (const Case& c : {Case{TextureRect::StretchMode::SCALE, {0, 0, 200, 100}},
                        Case{TextureRect::StretchMode::KEEP, {0, 0, 40, 20}},
                        Case{TextureRect::StretchMode::KEEP_CENTERED, {80, 40, 40, 20}},
                        Case{TextureRect::StretchMode::KEEP_ASPECT_CENTERED, {0, 0, 200, 100}}}) {
    picture->set_stretch_mode(c.mode);
    picture->refresh_drawing();
    EXPECT_EQ(std::get<TextureRectCommand>(picture->get_draw_list().commands().front()).rect, c.drawn);
  }
  // The last mode of the loop still holds. In a square box the width allows five times and the
  // height ten; the smaller wins, giving 200 by 100 with (200 - 100) / 2 = 50 free above.
  picture->set_size({200, 200});
  picture->refresh_drawing();
  EXPECT_EQ(std::get<TextureRectCommand>(picture->get_draw_list().commands().front()).rect, Rect2(0, 50, 200, 100));
}

TEST_F(UiWidgetsTest, ANinePatchKeepsItsBordersAndStretchesItsMiddle) {
  auto* frame_box = add<NinePatchRect>({0, 0, 100, 50});
  frame_box->set_texture(Texture::filled(30, 30, Color(1, 1, 1), "frame"));
  frame_box->set_patch_margins({10, 10, 10, 10});
  frame_box->refresh_drawing();
  std::vector<Rect2> drawn;
  for (const DrawCommand& command : frame_box->get_draw_list().commands()) {
    // std::get throws on any other kind of command, so the box must draw nothing but pictures.
    drawn.push_back(std::get<TextureRectCommand>(command).rect);
  }
  ASSERT_EQ(drawn.size(), 9u);
  // The pieces come row by row from the top left: 0 is the first corner, 4 the middle, 8 the last
  // corner. The middle gets what the borders leave, 100 - 20 by 50 - 20, and the last corner
  // starts at 100 - 10 and 50 - 10.
  EXPECT_EQ(drawn[0], Rect2(0, 0, 10, 10));
  EXPECT_EQ(drawn[4], Rect2(10, 10, 80, 30)) << "the middle stretches";
  EXPECT_EQ(drawn[8], Rect2(90, 40, 10, 10));
  frame_box->set_size({10, 10});
  // Two borders of 10 need 20 each way, so the 10 asked for is raised as soon as it is set.
  EXPECT_EQ(frame_box->get_size(), (Vector2{20, 20})) << "the borders are its minimum size";

  // A box looked as a nine-patch may still be smaller: its borders shrink rather than overlap.
  struct Squeezed : CanvasItem {
    void _draw() override {
      draw_nine_patch(*this, Texture::filled(30, 30, Color(1, 1, 1), "frame"), {0, 0, 10, 40}, {0, 0, 30, 30},
                      {10, 10, 10, 10});
    }
  } squeezed;
  squeezed.refresh_drawing();
  ASSERT_FALSE(squeezed.get_draw_list().empty());
  // Left and right borders want 20 of a width of 10, so each is halved to 5. The height of 40 has
  // room for both of its borders, which stay 10.
  EXPECT_EQ(std::get<TextureRectCommand>(squeezed.get_draw_list().commands().front()).rect, Rect2(0, 0, 5, 10));
}
