#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

class UiLayoutTest : public ui_test::UiTest {
 protected:
  template <typename T = Control>
  static T* block(Node& parent, Vector2 minimum, int h_flags = SizeFlags::FILL, int v_flags = SizeFlags::FILL) {
    auto* control = parent.create_child<T>();
    control->set_custom_minimum_size(minimum);
    control->set_h_size_flags(h_flags);
    control->set_v_size_flags(v_flags);
    return control;
  }
};

// Adds a row to a list during processing and reads where it went from a deferred call.
class RowAdder : public Node {
 public:
  explicit RowAdder(VBoxContainer& list) : Node("RowAdder"), list_(list) {}
  void _process(double) override {
    if (done_) return;
    done_ = true;
    Control* row = list_.create_child<Control>();
    row->set_custom_minimum_size({10, 25});
    call_deferred([this, row] { position_seen = row->get_position(); });
  }
  Vector2 position_seen{-1, -1};

 private:
  VBoxContainer& list_;
  bool done_ = false;
};

}  // namespace

TEST_F(UiLayoutTest, NestedBoxesShareTheRoomByTheirFlags) {
  auto* row = add<HBoxContainer>({0, 0, 400, 100});
  row->set_separation(10);
  Control* fixed = block(*row, {50, 20});
  auto* column = block<VBoxContainer>(*row, {}, SizeFlags::FILL | SizeFlags::EXPAND);
  column->set_separation(5);
  Control* top = block(*column, {30, 10});
  Control* rest = block(*column, {40, 15}, SizeFlags::FILL, SizeFlags::FILL | SizeFlags::EXPAND);
  Control* centred = block(*row, {60, 30}, SizeFlags::FILL, SizeFlags::SHRINK_CENTER);
  layout();

  EXPECT_EQ(fixed->get_rect(), Rect2(0, 0, 50, 100));
  EXPECT_EQ(column->get_rect(), Rect2(60, 0, 270, 100)) << "the expanding column takes what the others leave";
  EXPECT_EQ(centred->get_rect(), Rect2(340, 35, 60, 30));
  EXPECT_EQ(top->get_rect(), Rect2(0, 0, 270, 10));
  EXPECT_EQ(rest->get_rect(), Rect2(0, 15, 270, 85));
  EXPECT_EQ(rest->get_global_position(), (Vector2{60, 15}));
  EXPECT_EQ(row->get_combined_minimum_size(), (Vector2{50 + 10 + 40 + 10 + 60, 30}));

  // Hiding a child gives its room back.
  fixed->hide();
  layout();
  EXPECT_EQ(column->get_rect(), Rect2(0, 0, 330, 100));
}

TEST_F(UiLayoutTest, ALineWithoutExpandingChildrenSitsByItsAlignment) {
  struct Case {
    BoxContainer::Alignment alignment;
    double first_y;
  };
  for (const Case& c : {Case{BoxContainer::Alignment::BEGIN, 0}, Case{BoxContainer::Alignment::CENTER, 35},
                        Case{BoxContainer::Alignment::END, 70}}) {
    auto* column = add<VBoxContainer>({0, 0, 80, 100});
    column->set_separation(10);
    column->set_alignment(c.alignment);
    Control* first = block(*column, {20, 10});
    Control* second = block(*column, {20, 10});
    layout();
    EXPECT_EQ(first->get_position().y, c.first_y);
    EXPECT_EQ(second->get_position().y, c.first_y + 20);
    layer_->remove_child(column);
  }
}

TEST_F(UiLayoutTest, StretchRatiosShareTheRoomButNeverGoBelowAMinimum) {
  auto* row = add<HBoxContainer>({0, 0, 400, 20});
  row->set_separation(0);
  Control* one = block(*row, {}, SizeFlags::FILL | SizeFlags::EXPAND);
  Control* three = block(*row, {}, SizeFlags::FILL | SizeFlags::EXPAND);
  three->set_stretch_ratio(3);
  layout();
  EXPECT_EQ(one->get_size().x, 100);
  EXPECT_EQ(three->get_size().x, 300);
  one->set_custom_minimum_size({250, 0});
  layout();
  EXPECT_EQ(one->get_size().x, 250);
  EXPECT_EQ(three->get_rect(), Rect2(250, 0, 150, 20));
}

TEST_F(UiLayoutTest, AnchorsFollowTheParentsSize) {
  auto* page = add<Control>({0, 0, 200, 100});
  auto* centred = page->create_child<Control>();
  centred->set_size({50, 20});
  centred->set_anchors_preset(LayoutPreset::CENTER);
  auto* corner = page->create_child<Control>();
  corner->set_size({30, 10});
  corner->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
  auto* cover = page->create_child<Control>();
  cover->set_anchors_preset(LayoutPreset::FULL_RECT);
  layout();
  EXPECT_EQ(centred->get_rect(), Rect2(75, 40, 50, 20));
  EXPECT_EQ(corner->get_rect(), Rect2(170, 90, 30, 10));
  EXPECT_EQ(cover->get_rect(), Rect2(0, 0, 200, 100));

  page->set_size({400, 300});
  layout();
  EXPECT_EQ(centred->get_rect(), Rect2(175, 140, 50, 20));
  EXPECT_EQ(corner->get_rect(), Rect2(370, 290, 30, 10));
  EXPECT_EQ(cover->get_rect(), Rect2(0, 0, 400, 300));

  // Moving an anchored control keeps it anchored, from its new place.
  corner->set_position({360, 280});
  page->set_size({500, 300});
  layout();
  EXPECT_EQ(corner->get_rect(), Rect2(460, 280, 30, 10));

  // With no control above it, a control anchors to the screen.
  auto* dialog = add<Control>({0, 0, 100, 60});
  dialog->set_anchors_preset(LayoutPreset::CENTER);
  layout();
  EXPECT_EQ(dialog->get_rect(), Rect2(270, 150, 100, 60));
}

TEST_F(UiLayoutTest, AMinimumSizeNeverGivesWayToTheAnchors) {
  auto* page = add<Control>({0, 0, 100, 100});
  auto* cover = page->create_child<Control>();
  cover->set_anchors_preset(LayoutPreset::FULL_RECT);
  cover->set_custom_minimum_size({150, 20});
  layout();
  EXPECT_EQ(cover->get_size(), (Vector2{150, 100}));
  cover->set_custom_minimum_size({});
  layout();
  EXPECT_EQ(cover->get_size(), (Vector2{100, 100})) << "the anchors still rule once the minimum allows";
}

TEST_F(UiLayoutTest, ChangedTextGrowsAndShrinksTheBoxesAroundIt) {
  auto* column = add<VBoxContainer>({20, 20, 0, 0});
  auto* label = column->create_child<Label>("短");
  block(*column, {10, 10});
  layout();
  const Vector2 short_size = column->get_size();
  label->set_text("一段长得多的说明文字");
  layout();
  EXPECT_GT(column->get_size().x, short_size.x * 3);
  EXPECT_EQ(column->get_size().x, label->get_size().x);
  label->set_text("短");
  layout();
  EXPECT_EQ(column->get_size(), short_size);
}

TEST_F(UiLayoutTest, ALabelThatGrowsToTheLeftKeepsItsRightEdge) {
  auto* tip = add<Control>({300, 100, 80, 30});
  auto* left = tip->create_child<Label>("短");
  left->set_h_grow_direction(GrowDirection::BEGIN);
  left->set_rect({-60, 0, 50, 20});
  auto* right = tip->create_child<Label>("短");
  right->set_rect({90, 0, 50, 20});
  layout();
  EXPECT_EQ(left->get_rect(), (Rect2{-60, 0, 50, 20})) << "a text that fits changes nothing";

  for (Label* label : {left, right}) label->set_text("一段长得多的提示文字");
  EXPECT_GT(left->get_size().x, 100);
  EXPECT_DOUBLE_EQ(left->get_rect().end().x, -10) << "at once, before the layout pass";
  layout();
  EXPECT_DOUBLE_EQ(left->get_rect().end().x, -10);
  EXPECT_DOUBLE_EQ(left->get_global_rect().end().x, 290);
  EXPECT_EQ(right->get_position().x, 90) << "the usual way grows to the right";
  EXPECT_EQ(right->get_size().x, left->get_size().x);

  left->set_text("短短短");
  layout();
  EXPECT_EQ(left->get_rect(), (Rect2{-60, 0, 50, 20})) << "back to the rectangle it was given";
}

TEST_F(UiLayoutTest, WrappedChineseTextTakesTheHeightItsLinesNeed) {
  auto* column = add<VBoxContainer>({0, 0, 120, 0});
  auto* label = column->create_child<Label>();
  label->set_autowrap(true);
  int resized = 0;
  label->resized.connect([&resized] { ++resized; });
  layout();
  const double one_line = label->get_line_height();
  label->set_text("战斗结束后，伤员会在城中慢慢恢复，阵亡的士兵不会回来。");
  layout();
  EXPECT_EQ(label->get_size().x, 120);
  const int lines = label->get_line_count();
  EXPECT_GE(lines, 3);
  EXPECT_EQ(label->get_size().y, one_line * lines);
  EXPECT_EQ(column->get_size().y, label->get_size().y);
  EXPECT_GE(resized, 2);
  column->set_size({600, 0});
  layout();
  EXPECT_EQ(label->get_line_count(), 1) << "a wider box needs fewer lines";
  EXPECT_EQ(column->get_size().y, one_line);
}

TEST_F(UiLayoutTest, ChildrenAddedDuringAFrameAreLaidOutBeforeItsDeferredCalls) {
  auto* list = add<VBoxContainer>({0, 0, 100, 300});
  list->set_separation(4);
  block(*list, {10, 40});
  auto* adder = tree_.get_root()->create_child<RowAdder>(*list);
  frame();
  EXPECT_EQ(adder->position_seen, (Vector2{0, 44}));
}

TEST_F(UiLayoutTest, GridColumnsAndRowsFitTheirLargestChild) {
  auto* grid = add<GridContainer>({0, 0, 300, 200});
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(5);
  std::vector<Control*> cells;
  for (Vector2 m : {Vector2{40, 10}, Vector2{20, 30}, Vector2{30, 10}, Vector2{60, 20}}) {
    cells.push_back(block(*grid, m));
  }
  cells[2]->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
  layout();
  EXPECT_EQ(grid->get_combined_minimum_size(), (Vector2{60 + 10 + 20 + 10 + 30, 30 + 5 + 20}));
  EXPECT_EQ(cells[0]->get_rect(), Rect2(0, 0, 60, 30));
  EXPECT_EQ(cells[1]->get_rect(), Rect2(70, 0, 20, 30));
  EXPECT_EQ(cells[2]->get_rect(), Rect2(100, 0, 200, 30)) << "the expanding column takes the rest";
  EXPECT_EQ(cells[3]->get_rect(), Rect2(0, 35, 60, 20));
}

TEST_F(UiLayoutTest, MarginAndCenterContainersPlaceTheirChildren) {
  auto* margins = add<MarginContainer>({0, 0, 200, 100});
  margins->set_margins({10, 5, 20, 15});
  Control* inner = block(*margins, {30, 30});
  auto* centre = add<CenterContainer>({0, 0, 200, 100});
  Control* middle = block(*centre, {50, 20});
  layout();
  EXPECT_EQ(inner->get_rect(), Rect2(10, 5, 170, 80));
  EXPECT_EQ(margins->get_combined_minimum_size(), (Vector2{60, 50}));
  EXPECT_EQ(middle->get_rect(), Rect2(75, 40, 50, 20));
}
