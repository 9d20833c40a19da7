/*
 * Drives the settings page with taps, direct choices and wheel events, and checks the outcome in
 * GlobalUserSetting, the one settings object shared by the whole process. The fixture resets that
 * object around each test, so a page made by open_page starts from the defaults unless the test
 * changes fields first. Two helpers look up switches and choice lists by node name, and a table
 * ties the switch names to the fields they flip. One test also follows the settings through the
 * save file and back into a second page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/start/setting_interface.h"
#include "game/state/global_user_setting.h"
#include "game/state/user_setting_constants.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/switch_buttons.h"
#include "game/probe/shown_controls.h"
#include "layout_check.h"
#include "start_fixture.h"

namespace sandtable {
namespace {

using UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::REGION;
using UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::ZOOMING;

// Path prefix for taps, which start above the page and so name SettingInterface. The lookups in
// toggle and choice start at the page itself and leave that part out.
constexpr const char* kRows = "SettingInterface/Panel/ScrollContainer/OptionList/";

GlobalUserSetting& settings() { return GlobalUserSetting::instance(); }

// Ties a switch to its field through a pointer to member, so one loop can read different fields
// with settings().*t.setting. The name serves twice: as the node's own name and, with "Row"
// appended, as its parent's.
struct Toggle {
  const char* name;
  bool GlobalUserSettingFields::*setting;
  bool by_default;
};

// by_default has to match what reset() leaves in each field. Two switches start on, so a tap turns
// those two off and the other six on.
constexpr Toggle kToggles[] = {
    {"BSSlideReversalCheckButton", &GlobalUserSettingFields::bs_slide_reversal, true},
    {"ZoomBarHideButton", &GlobalUserSettingFields::bs_zoom_bar_hide, false},
    {"MoveTypeChangeHideButton", &GlobalUserSettingFields::bs_move_type_change_button_hide, false},
    {"RegionTriggerHideButton", &GlobalUserSettingFields::bs_region_trigger_button_hide, false},
    {"DoubleClickForceMoveOpenButton", &GlobalUserSettingFields::bs_double_click_move, true},
    {"HideArrowButton", &GlobalUserSettingFields::bs_arrow_hide, false},
    {"HideCorpseButton", &GlobalUserSettingFields::bs_corpse_hide, false},
    {"HideDamageFontButton", &GlobalUserSettingFields::bs_damage_font_hide, false},
};

class SettingsPageTest : public test_support::StartScreenTest {
 protected:
  void SetUp() override {
    StartScreenTest::SetUp();
    settings().reset();
  }
  void TearDown() override {
    // The settings object outlives the test, so a changed field would otherwise carry over into
    // the next test in the same process.
    settings().reset();
    StartScreenTest::TearDown();
  }

  // The layout pass comes after show_menu, so the positions that later taps and measurements rely
  // on belong to the shown page.
  SettingInterface& open_page(CommonConstants::PLATFORM_ENUM::Value platform = CommonConstants::PLATFORM_ENUM::MOBILE) {
    auto* page = layer_->create_child<SettingInterface>(platform);
    page->show_menu();
    layout();
    return *page;
  }
  // For "HideArrowButton" the path ends in "HideArrowButtonRow/HideArrowButton". The name must
  // exist on the page, because the result is dereferenced at once.
  static CheckButton& toggle(const SettingInterface& page, const char* name) {
    return *page.get_node_as<CheckButton>(std::string("Panel/ScrollContainer/OptionList/") + name + "Row/" + name);
  }
  static ChooseButtonList& choice(const SettingInterface& page, const char* name) {
    return *page.get_node_as<ChooseButtonList>(std::string("Panel/ScrollContainer/OptionList/") + name + "Row/" + name);
  }
};

TEST_F(SettingsPageTest, WithNoFileThePageShowsTheDefaults) {
  SettingInterface& page = open_page();
  for (const Toggle& t : kToggles) EXPECT_EQ(toggle(page, t.name).is_true, t.by_default) << t.name;
  EXPECT_EQ(choice(page, "DoubleFingerOperateButtonList").current_key.as_int(), REGION);
  EXPECT_EQ(choice(page, "DefaultMoveTypeButton").current_key.as_int(), UnitConstant::MOVE_TYPE_ENUM::MOVE);
}

TEST_F(SettingsPageTest, EachSwitchSetsItsSettingAndOnlyTheThreeButtonSwitchesReport) {
  SettingInterface& page = open_page();
  int zoom_bar = 0, move_type = 0, region = 0;
  page.change_user_setting_bs_zoom_bar_hide_sign.connect([&] { ++zoom_bar; });
  page.move_type_change_hide_button_change_sign.connect([&] { ++move_type; });
  page.region_trigger_hide_button_change_sign.connect([&] { ++region; });
  for (const Toggle& t : kToggles) {
    SCOPED_TRACE(t.name);
    // The counters keep growing over the loop, so each round compares differences. The bool on the
    // right converts to 1 or 0: tapping ZoomBarHideButton must add 1, 0 and 0 to the three
    // counters, and HideArrowButton 0, 0 and 0.
    const int before[] = {zoom_bar, move_type, region};
    tap(std::string(kRows) + t.name + "Row/" + t.name);
    EXPECT_EQ(settings().*t.setting, !t.by_default);
    const std::string name = t.name;
    EXPECT_EQ(zoom_bar - before[0], name == "ZoomBarHideButton");
    EXPECT_EQ(move_type - before[1], name == "MoveTypeChangeHideButton");
    EXPECT_EQ(region - before[2], name == "RegionTriggerHideButton");
  }
}

TEST_F(SettingsPageTest, EachChoiceOffersItsOwnItemsOnly) {
  SettingInterface& page = open_page();
  struct Case {
    const char* list;
    std::vector<int64_t> keys;
  };
  for (const Case& c : {Case{"DoubleFingerOperateButtonList", {REGION, ZOOMING}},
                        Case{"DefaultMoveTypeButton",
                             {UnitConstant::MOVE_TYPE_ENUM::MOVE, UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK}}}) {
    std::vector<int64_t> keys;
    // The items sit under the list's first child, and the cast relies on each of them being a
    // ChooseButtonItem. Comparing vectors checks the order as well as the set of keys.
    for (engine::Node* item : choice(page, c.list).get_child(0)->get_children()) {
      keys.push_back(static_cast<ChooseButtonItem*>(item)->get_key().as_int());
    }
    EXPECT_EQ(keys, c.keys) << c.list;
  }
}

TEST_F(SettingsPageTest, TheTwoFingerChoiceSetsBothOfItsSettings) {
  SettingInterface& page = open_page();
  ChooseButtonList& list = choice(page, "DoubleFingerOperateButtonList");
  // ZOOMING comes first because REGION is already the default. Going there and back makes each of
  // the two flags turn on once and off once.
  for (const int64_t key : {int64_t{ZOOMING}, int64_t{REGION}}) {
    list.choose(key);
    EXPECT_EQ(settings().bs_double_finger_region, key == REGION);
    EXPECT_EQ(settings().bs_double_finger_zooming, key == ZOOMING);
  }
  choice(page, "DefaultMoveTypeButton").choose(int64_t{UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK});
  EXPECT_EQ(settings().bs_default_move_type, UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK);
}

TEST_F(SettingsPageTest, ClosingWritesTheFileWhichTheNextRunShows) {
  SettingInterface& page = open_page();
  // One switch goes from off to on and one from on to off, while HideCorpseButton is left alone
  // for comparison when the file is read back.
  tap(std::string(kRows) + "HideArrowButtonRow/HideArrowButton");
  tap(std::string(kRows) + "BSSlideReversalCheckButtonRow/BSSlideReversalCheckButton");
  choice(page, "DoubleFingerOperateButtonList").choose(int64_t{ZOOMING});
  tap("SettingInterface/Panel/CloseButton");
  EXPECT_FALSE(page.is_visible());
  EXPECT_TRUE(std::filesystem::exists(save_path("user_setting_data")));
  EXPECT_EQ(notices(), std::vector<std::string>{"用户设置保存成功"});

  // Clearing the values in memory means that whatever the second page shows beyond the defaults
  // must come from the file.
  settings().reset();
  SaveGameUtils::load_user_setting();
  // queue_free only marks the page for deletion, and the frame carries it out before a second page
  // is opened on the same layer.
  page.queue_free();
  frame();
  SettingInterface& next = open_page();
  EXPECT_TRUE(toggle(next, "HideArrowButton").is_true);
  EXPECT_FALSE(toggle(next, "BSSlideReversalCheckButton").is_true);
  EXPECT_FALSE(toggle(next, "HideCorpseButton").is_true);
  EXPECT_EQ(choice(next, "DoubleFingerOperateButtonList").current_key.as_int(), ZOOMING);
}

TEST_F(SettingsPageTest, OpeningAndClosingChangesNoSetting) {
  // All four values differ from the defaults, so a page that wrote its initial state back on
  // opening or closing would be noticed.
  settings().bs_double_finger_region = false;
  settings().bs_double_finger_zooming = true;
  settings().bs_default_move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;
  settings().bs_corpse_hide = true;
  const engine::Dictionary before = settings().get_save_setting_json();
  SettingInterface& page = open_page();
  page.hide_menu();
  EXPECT_EQ(settings().get_save_setting_json(), before);
}

// The page holds more rows than its frame: the list scrolls under the wheel until its last row
// shows whole inside the frame and takes a tap; nothing on the page covers anything else.
TEST_F(SettingsPageTest, TheLastRowIsReachedByScrollingTheList) {
  SettingInterface& page = open_page();
  EXPECT_EQ(test_support::layout_faults(page), std::vector<std::string>{});
  auto* last = dynamic_cast<CheckButton*>(page.find_node("HideDamageFontButton"));
  ASSERT_NE(last, nullptr);
  const engine::Rect2 frame = page.get_node_as<engine::Control>("Panel")->get_global_rect();
  const engine::Vector2 screen = engine::Display::get_design_size();
  // Equal sizes and a factor of 1.0 keep the visible rectangle in design coordinates, so it can be
  // compared directly with get_global_rect.
  const engine::ViewportFit design{screen, screen, 1.0, {}};
  // Not cut by the list's view, and inside the page's frame.
  const auto shows_whole = [&] {
    // A clipped button has a visible rectangle smaller than its whole one. With a frame ending at
    // y 600, a button from 580 to 620 fails.
    const engine::Rect2 whole = last->get_global_rect();
    return ShownControls::visible_window_rect(*last, design) == whole && whole.position.y >= frame.position.y &&
           whole.end().y <= frame.end().y;
  };
  // The limit of 20 wheel steps lets a list that does not scroll fail at the expectation below
  // instead of looping forever. Each step needs a layout pass before the rectangles are read
  // again.
  for (int i = 0; i < 20 && !shows_whole(); ++i) {
    press_mouse(engine::MouseButton::WHEEL_DOWN, frame.get_center());
    layout();
  }
  EXPECT_TRUE(shows_whole());
  ASSERT_TRUE(try_tap_on(*last));
  EXPECT_TRUE(settings().bs_damage_font_hide);
}

TEST_F(SettingsPageTest, OnlyATouchScreenShowsTheTouchSettings) {
  struct Row {
    const char* name;
    bool on_pc;
  };
  // Both pages are alive at once, so rows are looked up from each page's own reference and not by
  // a path from above.
  SettingInterface& mobile = open_page();
  SettingInterface& pc = open_page(CommonConstants::PLATFORM_ENUM::PC);
  for (const Row& row : {Row{"BSSlideReversalCheckButton", false}, Row{"DoubleFingerOperateButtonList", false},
                         Row{"ZoomBarHideButton", false}, Row{"MoveTypeChangeHideButton", false},
                         Row{"RegionTriggerHideButton", false}, Row{"DoubleClickForceMoveOpenButton", false},
                         Row{"DefaultMoveTypeButton", true}, Row{"HideArrowButton", true},
                         Row{"HideCorpseButton", true}, Row{"HideDamageFontButton", true}}) {
    const std::string path = std::string("Panel/ScrollContainer/OptionList/") + row.name + "Row";
    EXPECT_TRUE(mobile.get_node_as<engine::CanvasItem>(path)->is_visible()) << row.name;
    EXPECT_EQ(pc.get_node_as<engine::CanvasItem>(path)->is_visible(), row.on_pc) << row.name;
  }
}

}  // namespace
}  // namespace sandtable
