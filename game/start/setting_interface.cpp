/*
 * Builds the settings page and ties its widgets directly to the one GlobalUserSetting object. A
 * change is written to that object the moment a widget reports it, so there is no cancel.
 * show_menu copies the settings into the widgets before the page appears, and hide_menu writes
 * them to disk when it closes. The rows are built once in the constructor through add_toggle and
 * add_choice, which both place their widget in a row from add_row.
 */
#include "game/start/setting_interface.h"

#include "engine/render/display.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/theme.h"
#include "game/start/modal_page.h"
#include "game/state/global_user_setting.h"
#include "game/state/save_game_utils.h"
#include "game/state/user_setting_constants.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/switch_buttons.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kPageSize{460.0, 336.0};
constexpr double kRowHeight = 26.0;
constexpr double kCaptionWidth = 190.0;

GlobalUserSetting& settings() { return GlobalUserSetting::instance(); }

}  // namespace

// The platform is used only here, to hide rows; a page built for one platform is not adapted
// later.
SettingInterface::SettingInterface(CommonConstants::PLATFORM_ENUM::Value platform) : Control("SettingInterface") {
  auto* panel = build_modal_page(*this, kPageSize);
  auto* title = panel->create_child<engine::Label>("设置");
  title->set_name("Title");
  title->set_rect({0.0, 4.0, kPageSize.x, 20.0});
  title->set_align(engine::HAlign::CENTER);
  title->set_font_size(14);
  auto* close = panel->create_child<CloseButton>();
  close->set_position({kPageSize.x - 28.0, 4.0});
  close->pressed.connect(this, &SettingInterface::hide_menu);
  // More rows than the page holds: the list scrolls.
  auto* scroll = panel->create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  scroll->set_rect({16.0, 28.0, kPageSize.x - 32.0, kPageSize.y - 36.0});
  scroll->set_enable_h_scroll(false);
  rows_node = scroll->create_child<engine::VBoxContainer>();
  rows_node->set_name("OptionList");

  // add_toggle keeps the addresses of these fields in its handlers and in toggles_, so the
  // settings object must outlive the page and stay in place.
  GlobalUserSetting& user = settings();
  add_toggle("BSSlideReversalCheckButton", "滑动方向反转", &user.bs_slide_reversal, true);
  double_finger_node = add_choice("DoubleFingerOperateButtonList", "双指操作",
                                  {{UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::REGION, "框选士兵"},
                                   {UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::ZOOMING, "镜头放大缩小"}},
                                  true,
                                  [](int64_t key) {
                                    // One choice drives two flags that must stay opposite: REGION
                                    // sets region to true and zooming to false, and any other key
                                    // does the reverse.
                                    const bool region =
                                        key == UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::REGION;
                                    settings().bs_double_finger_region = region;
                                    settings().bs_double_finger_zooming = !region;
                                  });
  add_toggle("ZoomBarHideButton", "隐藏缩放条", &user.bs_zoom_bar_hide, true,
             &change_user_setting_bs_zoom_bar_hide_sign);
  add_toggle("MoveTypeChangeHideButton", "隐藏移动方式按钮", &user.bs_move_type_change_button_hide, true,
             &move_type_change_hide_button_change_sign);
  add_toggle("RegionTriggerHideButton", "隐藏框选按钮", &user.bs_region_trigger_button_hide, true,
             &region_trigger_hide_button_change_sign);
  add_toggle("DoubleClickForceMoveOpenButton", "双击强制移动", &user.bs_double_click_move, true);
  // Not limited to mobile, unlike the double finger choice, so its row stays visible on PC as
  // well.
  default_move_type_node = add_choice(
      "DefaultMoveTypeButton", "默认移动方式",
      {{UnitConstant::MOVE_TYPE_ENUM::MOVE, "移动"}, {UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK, "移动并攻击"}}, false,
      [](int64_t key) { settings().bs_default_move_type = static_cast<UnitConstant::MOVE_TYPE_ENUM::Value>(key); });
  add_toggle("HideArrowButton", "隐藏箭矢", &user.bs_arrow_hide, false);
  add_toggle("HideCorpseButton", "隐藏尸体", &user.bs_corpse_hide, false);
  add_toggle("HideDamageFontButton", "隐藏伤害数字", &user.bs_damage_font_hide, false);

  // Rows are hidden, not left out, so double_finger_node and the toggles stay valid for show_menu.
  // On PC the first six rows go and four remain: the default move type, arrows, corpses and damage
  // numbers.
  if (platform == CommonConstants::PLATFORM_ENUM::PC) {
    for (engine::Node* row : rows_node->get_children()) {
      // The cast holds because add_row is what puts rows in this group, and it creates them as
      // Control.
      if (row->is_in_group(MOBILE_SETTING_GROUP)) static_cast<engine::CanvasItem*>(row)->set_visible(false);
    }
  }
  set_visible(false);
}

engine::Control& SettingInterface::add_row(const char* name, const char* caption, bool mobile_only) {
  // The "Row" ending leaves the plain name free for the widget inside, which the callers name
  // themselves.
  auto* row = rows_node->create_child<engine::Control>(std::string(name) + "Row");
  // Only the height is asked for; the width is left to the list.
  row->set_custom_minimum_size({0.0, kRowHeight});
  row->set_mouse_filter(engine::MouseFilter::IGNORE);
  // The group is the sole mark of a mobile row, and the constructor reads it after all rows are
  // added.
  if (mobile_only) row->add_to_group(MOBILE_SETTING_GROUP);
  auto* label = row->create_child<engine::Label>(caption);
  label->set_name("Caption");
  label->set_rect({0.0, 0.0, kCaptionWidth, kRowHeight});
  label->set_valign(engine::VAlign::CENTER);
  label->set_font_size(12);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return *row;
}

ChooseButtonList* SettingInterface::add_choice(const char* name, const char* caption,
                                               std::initializer_list<std::pair<int64_t, const char*>> choices,
                                               bool mobile_only, std::function<void(int64_t)> on_choose) {
  auto* list = add_row(name, caption, mobile_only).create_child<ChooseButtonList>();
  list->set_name(name);
  list->set_position({kCaptionWidth, 0.0});
  // The page's own items in place of the list's defaults.
  list->init_json = engine::Array();
  for (const auto& [key, text] : choices) list->init_json.append(engine::Dictionary{{"key", key}, {"text", text}});
  // on_choose is moved into the handler because the handler outlives this call. Keys come back as
  // variants and are passed on as integers.
  list->choose_button_list_change_key_sign.connect(
      *this, [on_choose = std::move(on_choose)](const engine::Variant& key) { on_choose(key.as_int()); });
  return list;
}

void SettingInterface::add_toggle(const char* name, const char* caption, bool* setting, bool mobile_only,
                                  engine::Signal<>* changed) {
  auto* button = add_row(name, caption, mobile_only).create_child<CheckButton>();
  button->set_name(name);
  button->set_position({kCaptionWidth, 3.0});
  // setting and changed are captured as plain pointers, so both targets must live as long as the
  // button can report.
  button->check_button_choose_sign.connect(*this, [setting, changed](bool state) {
    *setting = state;
    // The setting is stored first, so a listener already reads the new value. Toggles that nobody
    // has to be told about pass no signal and skip this.
    if (changed) changed->emit();
  });
  // Remembered so that show_menu can bring each button back in line with its setting.
  toggles_.push_back({button, setting});
}

void SettingInterface::show_menu() {
  // Read afresh at each opening, so a setting changed elsewhere since the last time shows
  // correctly.
  for (const Toggle& toggle : toggles_) toggle.button->set_is_true(*toggle.setting);
  // Only the region flag is consulted: if both flags were true the page would show REGION, and if
  // both were false ZOOMING.
  double_finger_node->choose(int64_t{settings().bs_double_finger_region
                                         ? UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::REGION
                                         : UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::ZOOMING});
  default_move_type_node->choose(int64_t{settings().bs_default_move_type});
  set_visible(true);
}

void SettingInterface::hide_menu() {
  // The one place in this page that saves to disk; until it runs, changes exist only in memory.
  // Closing the page by set_visible(false) alone would skip it.
  SaveGameUtils::save_user_setting();
  set_visible(false);
}

}  // namespace sandtable
