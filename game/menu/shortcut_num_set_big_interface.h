#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace sandtable {

class NumSelectButton;

// The pop-up grid of control-group numbers. It only reports the number chosen and stays open,
// so the player can try numbers until closing it.
class ShortcutNumSetBigInterface : public engine::Control {
 public:
  ShortcutNumSetBigInterface();
  std::string get_class() const override { return "ShortcutNumSetBigInterface"; }

  void show_or_hide_menu();
  void show_menu();
  void hide_menu();
  // As a press on the button of that key, without its click; no such key, nothing.
  void choose_by_key(const engine::Variant& key);
  void _on_CloseButton_pressed() { hide_menu(); }
  // A press on this control is not an outside press: the button that toggles the picker.
  void set_toggle_control(engine::Control* control) { toggle_control_ = control; }

  const std::vector<NumSelectButton*>& get_buttons() const { return buttons_; }
  void _input(const engine::InputEvent& event) override;

  bool menu_is_show = false;
  engine::Ref<NumSelectButton> current_node;

  engine::Signal<engine::String> choose_shortcut_sign;

 private:
  void on_choose(NumSelectButton* button);

  std::vector<NumSelectButton*> buttons_;
  engine::Ref<engine::Control> toggle_control_;
};

}  // namespace sandtable
