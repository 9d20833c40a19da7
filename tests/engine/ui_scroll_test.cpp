/*
 * Checks how a scroll container moves its content and shares pointer input with the buttons inside
 * it. The fixture fills a list with rows that record their index when pressed, and lays it out so
 * that the scroll limits are known. The tests then scroll by value, wheel or finger, and compare
 * the scroll with the rows pressed. A screen y inside the list is content y - 50 + scroll, which
 * decides the row that a click meets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_container.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// A list of ten 30-pixel rows, 4 apart (336 in all), in a view 100 high at (100, 50).
class UiScrollTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    scroll_ = add<ScrollContainer>({100, 50, 200, 100});
    rows_ = scroll_->create_child<VBoxContainer>();
    rows_->set_separation(4);
    for (int i = 0; i < 10; ++i) {
      auto* row = rows_->create_child<Button>("第 " + std::to_string(i + 1) + " 行");
      row->set_custom_minimum_size({0, 30});
      // The recorded index counts from 0, one less than the number in the row's text.
      row->pressed.connect([this, i] { pressed_rows_.push_back(i); });
    }
    layout();
  }

  ScrollContainer* scroll_ = nullptr;
  VBoxContainer* rows_ = nullptr;
  std::vector<int> pressed_rows_;
};

}  // namespace

TEST_F(UiScrollTest, ScrollValuesStayInsideTheContent) {
  EXPECT_EQ(scroll_->get_max_v_scroll(), 336 - 100);
  EXPECT_EQ(rows_->get_size(), (Vector2{200, 336})) << "the list fills the view's width";
  struct Case {
    double asked;
    double kept;
  };
  // The range is 0 to 336 - 100 = 236. The last case leaves the scroll at 236, which the shrinking
  // below starts from.
  for (const Case& c : {Case{50, 50}, Case{-20, 0}, Case{1000, 236}, Case{236, 236}}) {
    scroll_->set_v_scroll(c.asked);
    EXPECT_EQ(scroll_->get_v_scroll(), c.kept) << "asked " << c.asked;
    EXPECT_EQ(rows_->get_position().y, -c.kept);
  }
  EXPECT_EQ(scroll_->get_h_scroll(), 0);
  scroll_->set_h_scroll(30);
  EXPECT_EQ(scroll_->get_h_scroll(), 0) << "no sideways scrolling unless enabled";

  // When the content shrinks, the scroll comes back inside it.
  for (int i = 0; i < 6; ++i) rows_->remove_child(rows_->get_child(rows_->get_child_count() - 1));
  layout();
  EXPECT_EQ(scroll_->get_max_v_scroll(), 4 * 34 - 4 - 100);
  EXPECT_EQ(scroll_->get_v_scroll(), 32);
  EXPECT_EQ(rows_->get_position().y, -32);
}

TEST_F(UiScrollTest, TheWheelScrollsTheListUnderThePointerEvenOverAButton) {
  wheel({150, 70}, MouseButton::WHEEL_DOWN);
  EXPECT_EQ(scroll_->get_v_scroll(), ScrollContainer::kWheelStep);
  // The second notch up has nothing left to undo and stops at 0.
  wheel({150, 70}, MouseButton::WHEEL_UP);
  wheel({150, 70}, MouseButton::WHEEL_UP);
  EXPECT_EQ(scroll_->get_v_scroll(), 0);
  wheel({400, 70}, MouseButton::WHEEL_DOWN);
  EXPECT_EQ(scroll_->get_v_scroll(), 0) << "the wheel elsewhere leaves it";
  EXPECT_TRUE(pressed_rows_.empty());
}

TEST_F(UiScrollTest, DraggingAcrossTheRowsScrollsAndPressesNoRow) {
  use_mobile_input();
  press({150, 140});
  move({150, 120});
  move({150, 60});
  // From 140 to 60 is 80: the distance moved before the drag was recognised counts too.
  EXPECT_EQ(scroll_->get_v_scroll(), 80) << "once it is a drag, the view follows the finger all the way";
  release({150, 60});
  EXPECT_TRUE(pressed_rows_.empty()) << "the row the drag began on lets go of its press";
  EXPECT_EQ(world_->presses_and_releases, 0);

  // A small wobble is still a press of the row under the finger.
  press({150, 60});
  move({152, 64});
  release({152, 64});
  // With the scroll at 80, y 60 is content 60 - 50 + 80 = 90, in the row of index 2, which spans
  // 68 to 98. The wobble to 64 stays in that row.
  EXPECT_EQ(pressed_rows_, (std::vector<int>{2}));
}

TEST_F(UiScrollTest, RowsScrolledOutOfViewCannotBePressed) {
  auto* under = add<Button>({100, 160, 200, 40}, "下方");
  // As the first child the button comes before the list, so it doesn't win the click by its place
  // in the order; the click must get past a row that the view cuts off.
  layer_->move_child(under, 0);
  int under_pressed = 0;
  under->pressed.connect([&under_pressed] { ++under_pressed; });
  // The fourth row reaches below the view, over the button under the list.
  click({150, 170});
  EXPECT_EQ(under_pressed, 1);
  EXPECT_TRUE(pressed_rows_.empty());
  scroll_->set_v_scroll(100);
  click({150, 55});
  // Content 55 - 50 + 100 = 105 lies in the row of index 3, from 102 to 132, now scrolled into
  // view.
  EXPECT_EQ(pressed_rows_, (std::vector<int>{3}));
}

TEST_F(UiScrollTest, ARowOfCardsScrollsSideways) {
  auto* cards = add<ScrollContainer>({0, 200, 300, 80});
  cards->set_enable_h_scroll(true);
  cards->set_enable_v_scroll(false);
  auto* row = cards->create_child<HBoxContainer>();
  row->set_separation(0);
  for (int i = 0; i < 8; ++i) row->create_child<Control>()->set_custom_minimum_size({100, 60});
  layout();
  // Eight cards of 100 make 800, and the view shows 300 of them.
  EXPECT_EQ(cards->get_max_h_scroll(), 500);
  EXPECT_EQ(row->get_size().y, 80) << "the row fills the view's height";
  cards->set_h_scroll(4 * 100);
  EXPECT_EQ(row->get_position(), (Vector2{-400, 0}));
  wheel({150, 240}, MouseButton::WHEEL_DOWN);
  EXPECT_EQ(cards->get_h_scroll(), 400 + ScrollContainer::kWheelStep) << "the wheel turns sideways";
}
