/*
 * Shows a grid of number buttons and emits the number the player picks, keeping one button marked
 * at a time. Opening clears the former mark and turns input handling on; closing turns it off
 * again. While open, the picker watches mouse presses and closes itself on one that falls outside,
 * except on the control registered as its toggle.
 */
#include "game/menu/shortcut_num_set_big_interface.h"

#include <string>

#include "engine/input/input_event.h"
#include "engine/ui/grid_container.h"
#include "game/menu/menu_parts.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

namespace {

// "1" to "9": a number that means no group is not offered, so 0 marks nothing.
constexpr int kFirstKey = 1;
// Nine keys in three columns fill a grid of three rows.
constexpr int kLastKey = 9;
constexpr int kColumns = 3;
constexpr engine::Vector2 kSize{104, 124};

}  // namespace

ShortcutNumSetBigInterface::ShortcutNumSetBigInterface() : Control("ShortcutNumSetBigInterface") {
  set_size(kSize);
  MenuParts::add_page_background(*this);
  auto* grid = create_child<engine::GridContainer>();
  grid->set_name("NumChooseSpace");
  grid->set_columns(kColumns);
  grid->set_position({6, 20});
  for (int key = kFirstKey; key <= kLastKey; ++key) {
    auto* button = grid->create_child<NumSelectButton>();
    button->set_name("NumSelectButton" + std::to_string(key));
    button->key = std::to_string(key);
    button->choose_sign.connect(this, &ShortcutNumSetBigInterface::on_choose);
    buttons_.push_back(button);
  }
  CloseButton* close_button = MenuParts::add_close_button(*this, 2);
  close_button->pressed.connect(this, &ShortcutNumSetBigInterface::_on_CloseButton_pressed);
  set_visible(false);
  set_process_input(false);
}

void ShortcutNumSetBigInterface::show_or_hide_menu() {
  if (menu_is_show) {
    hide_menu();
  } else {
    show_menu();
  }
}

void ShortcutNumSetBigInterface::show_menu() {
  set_visible(true);
  menu_is_show = true;
  set_process_input(true);
  // Each opening starts without a mark, so a number to be shown as current has to be chosen after
  // this call.
  if (NumSelectButton* marked = current_node.get()) marked->unchoose();
  current_node = nullptr;
}

void ShortcutNumSetBigInterface::hide_menu() {
  set_visible(false);
  menu_is_show = false;
  set_process_input(false);
}

void ShortcutNumSetBigInterface::choose_by_key(const engine::Variant& key) {
  // Keys are compared as text, so the integer 3 and the string "3" find the same button. A 0 or a
  // 10 matches none and changes nothing.
  const engine::String text = key.is_string() ? key.as_string() : std::to_string(key.as_int());
  for (NumSelectButton* button : buttons_) {
    if (button->get_key() == text) {
      button->choose();
      return;
    }
  }
}

void ShortcutNumSetBigInterface::on_choose(NumSelectButton* button) {
  // Pressing the marked button again leaves its mark alone, yet the number is still emitted.
  if (NumSelectButton* before = current_node.get(); before && before != button) before->unchoose();
  current_node = button;
  choose_shortcut_sign.emit(button->get_key());
}

void ShortcutNumSetBigInterface::_input(const engine::InputEvent& event) {
  const auto* press = event.as<engine::InputEventMouseButton>();
  if (!press || !press->pressed || !menu_is_show) return;
  // The press position is global, so the picker's own position is subtracted before it is tested
  // against a rectangle that starts at zero.
  if (engine::Rect2({}, get_size()).has_point(press->position - get_global_position())) return;
  // Closing here on a press of the toggle would let the toggle's own handler find the menu hidden
  // and open it again. A toggle that is not visible does not count, and a press at its place
  // closes the picker.
  if (engine::Control* toggle = toggle_control_.get();
      toggle && toggle->is_visible_in_tree() && toggle->get_global_rect().has_point(press->position)) {
    return;
  }
  hide_menu();
}

}  // namespace sandtable
