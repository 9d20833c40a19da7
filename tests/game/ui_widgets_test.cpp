/*
 * Presses, clicks and calls the small UI widgets and checks the signals they send and the child
 * nodes they show. A test typically places a widget in the fixture's tree, attaches a Recorder to
 * a signal and compares the calls after each step. Much of it pins down when a widget stays
 * silent, as with a repeated selection or a state set by code. The last two tests draw the tree
 * into an image file and compare pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/render_test_support.h"
#include "../engine/ui_test_support.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/menu/menu_scenes.h"
#include "game/menu/tag_base.h"
#include "game/state/global_user_setting.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/hexagon_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "game/ui/mouse_click.h"
#include "game/ui/select_buttons.h"
#include "game/ui/small_widgets.h"
#include "game/ui/switch_buttons.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {
namespace {

// Counts what a signal carries.
template <typename... Args>
struct Recorder {
  // The connection holds the recorder's own address, so a recorder must not be copied or moved and
  // has to outlive the last emission. For a signal without arguments each call adds an empty
  // tuple, so the size still counts calls.
  template <typename Signal>
  explicit Recorder(Signal& signal) {
    signal.connect([this](Args... args) { calls.emplace_back(args...); });
  }
  std::vector<std::tuple<Args...>> calls;
};

class WidgetTest : public ui_test::UiTest {
 protected:
  // The time scale and the user settings are shared by the whole process, so they are set here and
  // put back in TearDown(); a test in slow motion or with tips off would otherwise change the next
  // one.
  void SetUp() override {
    UiTest::SetUp();
    engine::Engine::set_headless(true);
    engine::Engine::set_time_scale(1.0);
    register_ui_scenes();
    GlobalUserSetting::instance().reset();
  }
  void TearDown() override {
    engine::Engine::set_time_scale(1.0);
    GlobalUserSetting::instance().reset();
    UiTest::TearDown();
  }
  template <typename T>
  T* place(engine::Rect2 rect = {{10, 10}, {60, 30}}) {
    return add<T>(rect);
  }
  void run_seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) frame();
  }
  // The child must exist, as the pointer is not checked. The answer is the child's own flag: a
  // label can count as shown while the tip that holds it is hidden, as in the novice tip test.
  static bool effect_shown(const engine::Node& widget, const char* effect) {
    return static_cast<const engine::CanvasItem*>(widget.get_node(effect))->is_visible();
  }
};

TEST_F(WidgetTest, ButtonSelectReportsOnlyANewSelectionUnlessRepeatsAreAllowed) {
  auto* button = place<ButtonSelect>();
  Recorder<ButtonSelect*> selected(button->pressed_button);
  layout();
  click({20, 20});
  click({20, 20});
  EXPECT_EQ(selected.calls.size(), 1u);
  EXPECT_TRUE(button->is_select);
  EXPECT_TRUE(effect_shown(*button, "SelectEffect"));

  // select_force() reports although the button is already selected, which makes two calls;
  // unselect() clears the effect without a report.
  button->select_force();
  EXPECT_EQ(selected.calls.size(), 2u);
  button->unselect();
  EXPECT_EQ(selected.calls.size(), 2u);
  EXPECT_FALSE(effect_shown(*button, "SelectEffect"));

  // With repeats allowed both clicks report, the second too although the button is selected by
  // then: 2 + 2 = 4.
  button->is_allow_repeat_click = true;
  click({20, 20});
  click({20, 20});
  EXPECT_EQ(selected.calls.size(), 4u);
  EXPECT_EQ(std::get<0>(selected.calls.back()), button);
}

TEST_F(WidgetTest, ButtonBoxSelectsOnce) {
  auto* box = place<ButtonBox>();
  Recorder<ButtonBox*> selected(box->pressed_button);
  box->select();
  box->select();
  EXPECT_EQ(selected.calls.size(), 1u);
  box->select_force();
  EXPECT_EQ(selected.calls.size(), 2u);
}

TEST_F(WidgetTest, RotateButtonWrapsAndAnnouncesOnlyPressesAndChangeByIndex) {
  auto* rotate = place<BigHexagonRotateButton>();
  rotate->init_data(engine::Array{0, 1});
  Recorder<engine::Variant> changes(rotate->change_move_type_sign);

  // With two keys the index goes from 0 to 1 and back to 0, one signal for each press.
  rotate->pressed.emit();
  EXPECT_EQ(rotate->get_key(), engine::Variant(1));
  rotate->pressed.emit();
  EXPECT_EQ(rotate->current_key_index, 0);
  EXPECT_EQ(changes.calls.size(), 2u);

  // Setting by key and resetting are silent. 7 is not among the keys, and the index still ends at
  // 0.
  rotate->change(1);
  rotate->reset();
  rotate->change(7);
  EXPECT_EQ(rotate->current_key_index, 0);
  EXPECT_EQ(changes.calls.size(), 2u);

  // change_by_index() announces even when the index is already the current one, so the count goes
  // from 2 to 4.
  rotate->change_by_index(0);
  rotate->change_by_index(0);
  ASSERT_EQ(changes.calls.size(), 4u);
  EXPECT_EQ(std::get<0>(changes.calls.back()), engine::Variant(0));
}

TEST_F(WidgetTest, RotateButtonTurnsInTheSameRealTimeInSlowMotion) {
  auto* rotate = place<BigHexagonRotateButton>();
  auto* player = rotate->get_node_as<engine::AnimationPlayer>("AnimationPlayer");
  engine::Engine::set_time_scale(0.4);
  frame();
  // 1 / 0.4 = 2.5: the player speeds up by the inverse of the time scale, so the two cancel out.
  // The scale is picked up during a frame, hence the frame() after each change.
  EXPECT_DOUBLE_EQ(player->get_speed_scale(), 2.5);
  engine::Engine::set_time_scale(1.0);
  frame();
  EXPECT_DOUBLE_EQ(player->get_speed_scale(), 1.0);
}

TEST_F(WidgetTest, CheckButtonReportsPressesOnly) {
  auto* check = place<CheckButton>();
  Recorder<bool> states(check->check_button_choose_sign);
  // Setting the state is silent. The presses then report the new state, first false and then true.
  check->set_is_true(true);
  EXPECT_TRUE(states.calls.empty());
  check->pressed.emit();
  check->pressed.emit();
  ASSERT_EQ(states.calls.size(), 2u);
  EXPECT_FALSE(std::get<0>(states.calls[0]));
  EXPECT_TRUE(std::get<0>(states.calls[1]));
}

TEST_F(WidgetTest, ChooseButtonListKeepsOneChoice) {
  auto* list = place<ChooseButtonList>({{10, 10}, {200, 30}});
  Recorder<engine::Variant> keys(list->choose_button_list_change_key_sign);
  std::vector<ChooseButtonItem*> items;
  // The buttons sit in the list's first child. The cast is unchecked, so that child may hold
  // nothing but ChooseButtonItem nodes.
  for (engine::Node* node : list->get_children().front()->get_children())
    items.push_back(static_cast<ChooseButtonItem*>(node));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->get_node_as<engine::Label>("Text")->get_text(), "镜头放大缩小");
  EXPECT_TRUE(keys.calls.empty());

  list->choose(0);
  list->choose(0);
  EXPECT_EQ(keys.calls.size(), 1u);
  list->choose(1);
  ASSERT_EQ(keys.calls.size(), 2u);
  EXPECT_EQ(std::get<0>(keys.calls[1]), engine::Variant(1));
  EXPECT_FALSE(items[0]->is_choose);
  EXPECT_FALSE(effect_shown(*items[0], "ChooseEffect"));
  EXPECT_EQ(list->current_key, engine::Variant(1));

  items[0]->pressed.emit();
  EXPECT_EQ(keys.calls.size(), 3u);
  EXPECT_FALSE(items[1]->is_choose);
  // With two items only the indexes 0 and 1 exist; one past the end sends no signal.
  list->choose(5);
  EXPECT_EQ(keys.calls.size(), 3u);
}

TEST_F(WidgetTest, NumSelectButtonAnnouncesEveryPressButChoosesOnce) {
  auto placed = std::make_unique<NumSelectButton>();
  placed->key = "3";
  NumSelectButton* number = layer_->add_child(std::move(placed));
  Recorder<NumSelectButton*> chosen(number->choose_sign);
  Recorder<> presses(number->button_choose_sign);
  EXPECT_EQ(number->get_node_as<engine::Label>("Text")->get_text(), "3");
  number->pressed.emit();
  number->pressed.emit();
  // choose_sign marks the change to chosen, button_choose_sign the press itself, so two presses
  // give one and two calls.
  EXPECT_EQ(chosen.calls.size(), 1u);
  EXPECT_EQ(presses.calls.size(), 2u);
  number->unchoose();
  EXPECT_FALSE(number->is_choose);
  EXPECT_EQ(chosen.calls.size(), 1u);
}

// The buttons' tip is the scene "tscn/ui/TagBase".
TEST_F(WidgetTest, HexagonTipsShowOnlyWithNoviceTipsOn) {
  register_menu_scenes();
  auto hexagon = std::make_unique<HexagonButton>();
  hexagon->tag = "招募士兵";
  hexagon->is_left_tag = true;
  hexagon->click_show_tag = true;
  HexagonButton* button = layer_->add_child(std::move(hexagon));
  auto* tip = button->get_node_as<TagBase>("TagBase");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->text, "招募士兵");
  EXPECT_EQ(tip->get_node_as<engine::Label>("LeftTag")->get_text(), "招募士兵");
  EXPECT_TRUE(effect_shown(*tip, "LeftTag"));
  EXPECT_FALSE(effect_shown(*tip, "Tag")) << "a left tip hides the right-hand label";
  EXPECT_FALSE(tip->is_visible());

  button->pressed.emit();
  EXPECT_TRUE(tip->is_visible());
  run_seconds(3.5);
  EXPECT_FALSE(tip->is_visible()) << "the tip shows for a moment";

  GlobalUserSetting::instance().is_open_novice_tip = false;
  // The setting counts at the moment a tip would show: with it off, neither a press nor a direct
  // show_tag() brings up the tip, although it worked on this same button before.
  button->pressed.emit();
  button->show_tag();
  EXPECT_FALSE(tip->is_visible());
}

TEST_F(WidgetTest, ALeftTipGrowsAwayFromItsButton) {
  register_menu_scenes();
  auto* button = place<HexagonButton>({{300, 100}, {48, 48}});
  auto* tip = button->get_node_as<TagBase>("TagBase");
  tip->update_text("士兵升级");
  tip->change_left();
  tip->show_tag();
  // Text and side decide the labels' size and place, so the rectangles are read only after this
  // layout.
  layout();
  const engine::Rect2 left = tip->get_node_as<engine::Control>("LeftTag")->get_global_rect();
  EXPECT_GT(left.size.x, 20.0);
  // The button starts at x = 300, so the left label's right edge stays at 300 - 4 = 296 and a
  // longer text moves its left edge outwards. The width check above rules out an empty label that
  // ends there by chance.
  EXPECT_DOUBLE_EQ(left.end().x, 296.0) << "ends 4 px before the button";
  const engine::Rect2 right = tip->get_node_as<engine::Control>("Tag")->get_global_rect();
  EXPECT_DOUBLE_EQ(right.position.x, button->get_global_rect().end().x + 4.0) << "the right-hand label starts 4 px after it";
}

TEST_F(WidgetTest, HexagonButton02ShowsItsTextWhenItHasNoIcon) {
  auto placed = std::make_unique<HexagonButton02>();
  placed->text = "出征";
  HexagonButton02* button = layer_->add_child(std::move(placed));
  EXPECT_FALSE(effect_shown(*button, "Icon"));
  EXPECT_TRUE(effect_shown(*button, "Text"));
  button->update_text("撤退");
  EXPECT_EQ(button->get_node_as<engine::Label>("Text")->get_text(), "撤退");
}

TEST_F(WidgetTest, HexagonButtonsTakeOnlyPressesInsideTheirHexagon) {
  const engine::Rect2 rect{{100, 100}, {48, 48}};
  auto* hexagon = place<HexagonButton>(rect);
  auto* small = place<HexagonButton40>({{200, 100}, {48, 48}});
  auto* rotate = place<BigHexagonRotateButton>({{300, 100}, {48, 48}});
  for (engine::BaseButton* button : std::initializer_list<engine::BaseButton*>{hexagon, small, rotate}) {
    int presses = 0;
    button->pressed.connect(*button, [&presses] { ++presses; });
    // For the first button, at (100, 100) and 48 wide, the three points are (102, 102), (102, 124)
    // and (124, 102). A hexagon with an upright side on the left and a point on top holds the last
    // two but not the first.
    const engine::Vector2 corner = button->get_global_position() + engine::Vector2{2, 2};
    click(corner);
    EXPECT_EQ(presses, 0) << button->get_class() << ": the rectangle's corner lies outside the hexagon";
    click(button->get_global_position() + engine::Vector2{2, 24});
    click(button->get_global_rect().get_center() + engine::Vector2{0, -22});
    EXPECT_EQ(presses, 2) << button->get_class() << ": a side and the top corner are on it";
    // The lambda refers to presses, which ends with this turn of the loop, so the connection has
    // to go first.
    button->pressed.disconnect_all(*button);
  }
  // Three buttons each let one press and one release through at the corner: 3 * 2 = 6.
  EXPECT_EQ(world_->presses_and_releases, 6) << "presses at the corners go on to the world";
}

// A parent that can be selected, as a hero tag.
class SelectableTag : public engine::Control {
 public:
  SelectableTag() : Control("HeroTag") {}
  void selected() { ++selections; }
  int selections = 0;
};

TEST_F(WidgetTest, TagSelectedEffectSelectsOnlyAParentThatCanBeSelected) {
  // Registered by name, so that the method can be found on a parent known only as a node. The
  // plain Control further down has no such method, and a press on its effect must do nothing.
  engine::ClassDB::instance().add_method("selected", &SelectableTag::selected);
  auto* tag = place<SelectableTag>();
  auto* effect = tag->create_child<TagSelectedEffect>();
  effect->pressed.emit();
  EXPECT_EQ(tag->selections, 1);

  auto* plain = place<engine::Control>();
  auto* stray = plain->create_child<TagSelectedEffect>();
  stray->pressed.emit();
  EXPECT_EQ(tag->selections, 1);
}

TEST_F(WidgetTest, CheckOutClickBoxCatchesTheLeftButtonOnly) {
  auto* box = place<CheckOutClickBox>({{0, 0}, {200, 200}});
  Recorder<> outs(box->click_out_sign);
  layout();
  press({50, 50}, engine::MouseButton::RIGHT);
  release({50, 50}, engine::MouseButton::RIGHT);
  EXPECT_TRUE(outs.calls.empty());
  click({50, 50});
  EXPECT_EQ(outs.calls.size(), 1u);
}

TEST_F(WidgetTest, DialogueHandsBackTheTypeItWasShownWith) {
  auto* dialogue = place<Dialogue>();
  Recorder<engine::Variant> submits(dialogue->submit_sign);
  Recorder<> cancels(dialogue->cancel_sign);

  dialogue->show_dialogue(0);
  dialogue->get_submit_button().pressed.emit();
  EXPECT_FALSE(dialogue->is_visible());
  // Shown directly, without show_dialogue(), so no new type is set. The first submit has used up
  // type 0, and the second hands back nil, which is not the same as 0.
  dialogue->set_visible(true);
  dialogue->get_submit_button().pressed.emit();
  ASSERT_EQ(submits.calls.size(), 2u);
  EXPECT_EQ(std::get<0>(submits.calls[0]), engine::Variant(0));
  EXPECT_TRUE(std::get<0>(submits.calls[1]).is_nil());

  dialogue->show_dialogue(0);
  dialogue->get_cancel_button().pressed.emit();
  EXPECT_EQ(cancels.calls.size(), 1u);
  EXPECT_FALSE(dialogue->is_visible());
}

TEST_F(WidgetTest, InMenuBackgroundSwapsTitleAndCue) {
  auto placed = std::make_unique<InMenuBackground>();
  placed->cue_text = "请选择装备栏";
  placed->set_rect({{10, 10}, {300, 200}});
  InMenuBackground* background = layer_->add_child(std::move(placed));
  background->show_cue();
  EXPECT_TRUE(effect_shown(*background, "Cue"));
  EXPECT_FALSE(effect_shown(*background, "TitleBackground/Title"));
  EXPECT_EQ(background->get_node_as<engine::Label>("Cue")->get_text(), "请选择装备栏");
  layout();
  // Title strip and cue both span the background's full width of 300 at a height of 24, so the cue
  // takes as much room as what it replaces.
  EXPECT_EQ(background->get_node_as<engine::Control>("TitleBackground")->get_size(), engine::Vector2(300, 24));
  EXPECT_EQ(background->get_node_as<engine::Control>("Cue")->get_size(), engine::Vector2(300, 24));
  background->hide_cue();
  EXPECT_FALSE(effect_shown(*background, "Cue"));
  EXPECT_TRUE(effect_shown(*background, "TitleBackground/Title"));
}

TEST_F(WidgetTest, EveryClickMarkerFreesItself) {
  for (bool left : {true, false}) {
    auto* marker = tree_.get_root()->add_child(engine::instance_scene_as<MouseClick>(MouseClick::SCENE_PATH));
    ASSERT_NE(marker, nullptr);
    left ? marker->click_left() : marker->click_right();
    EXPECT_TRUE(effect_shown(*marker, left ? "LeftClick" : "RightClick"));
  }
  // Nothing in the test frees the two markers; within this second each has to remove itself.
  run_seconds(1.0);
  EXPECT_EQ(tree_.get_root()->get_node("MouseClick"), nullptr);
}

TEST_F(WidgetTest, ScreenshotOfWidgetsAndANotice) {
  auto* select = place<ButtonSelect>({{20, 20}, {100, 30}});
  select->set_text("选择");
  select->select();
  place<ChooseButtonList>({{20, 70}, {200, 30}})->choose(1);
  place<CheckButton>({{20, 120}, {44, 22}})->set_is_true(true);
  auto* dialogue = place<Dialogue>({{200, 150}, {260, 120}});
  dialogue->get_text_label().set_text("确定删除这个存档吗?");
  MessageListInterface::instance().add_simple("存档成功");
  frame();

  // The process id keeps test processes that run at the same time from sharing one file.
  const auto file =
      std::filesystem::temp_directory_path() / ("sandtable_widgets_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(engine::save_screenshot(tree_, file.string()));
  const render_test::Surface shot = render_test::load_png(file);
  // Removed before the check, so that a failed load leaves no file behind; the pixels are already
  // in memory.
  std::filesystem::remove(file);
  ASSERT_NE(shot, nullptr);
  // A spot that none of the placed widgets reaches, taken as the colour of the empty screen.
  const render_test::Rgb background = render_test::pixel(*shot, 630, 350);
  int drawn_in_dialogue = 0;
  int drawn_in_notice = 0;
  for (int y = 150; y < 270; ++y) {
    for (int x = 200; x < 460; ++x) drawn_in_dialogue += !(render_test::pixel(*shot, x, y) == background);
  }
  for (int y = 6; y < 40; ++y) {
    for (int x = 430; x < 634; ++x) drawn_in_notice += !(render_test::pixel(*shot, x, y) == background);
  }
  // The dialogue's area of 260 by 120 has 31200 pixels, the notice's of 204 by 34 has 6936. The
  // low limits show that something was drawn without depending on its exact look.
  EXPECT_GT(drawn_in_dialogue, 2000);
  EXPECT_GT(drawn_in_notice, 100);
}

// A notice is read on its own backing: over a white screen and a dark one it looks the same.
TEST_F(WidgetTest, ANoticeHidesWhatLiesBehindIt) {
  auto* white = place<engine::ColorRect>({{0, 0}, {540, 80}});
  white->set_color(engine::Color(1, 1, 1, 1));
  MessageListInterface::instance().add_simple("存档成功");
  frame();
  const std::vector<MessageItem*> items = MessageListInterface::instance().get_items();
  ASSERT_EQ(items.size(), 1u);
  const engine::Rect2 notice = items.front()->get_global_rect();
  // The white ends at x = 540. The notice has to lie on both sides of that edge, or the two
  // samples would share one backdrop and prove nothing.
  ASSERT_LT(notice.position.x, 530.0);
  ASSERT_GT(notice.position.x + notice.size.x, 550.0);
  const auto file =
      std::filesystem::temp_directory_path() / ("sandtable_notice_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(engine::save_screenshot(tree_, file.string()));
  const render_test::Surface shot = render_test::load_png(file);
  std::filesystem::remove(file);
  ASSERT_NE(shot, nullptr);
  // The margin above the text, once over the white and once past its edge.
  const int y = static_cast<int>(notice.position.y) - 1;
  const render_test::Rgb over_white = render_test::pixel(*shot, 520, y);
  // The notice ends beyond 550, so this sample lies beyond 546 and clear of the white.
  const render_test::Rgb over_dark = render_test::pixel(*shot, static_cast<int>(notice.position.x + notice.size.x) - 4, y);
  EXPECT_EQ(over_white, over_dark);
}

}  // namespace
}  // namespace sandtable
