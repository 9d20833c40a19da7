#pragma once

#include "engine/core/signal.h"
#include "engine/ui/texture_button.h"
#include "game/ui/click_sound_buttons.h"

namespace engine {
class TextureRect;
}

namespace sandtable {

// A text button that stays selected, with a frame, once pressed. Hero choices, story
// backgrounds, skill boxes and team-menu rows build on it.
class ButtonSelect : public Button {
 public:
  explicit ButtonSelect(std::string text = "");
  std::string get_class() const override { return "ButtonSelect"; }

  // Does nothing when already selected, unless repeated clicks are allowed.
  void select();
  // Selects even when selected, so it always reports.
  void select_force();
  // No signal.
  void unselect();

  bool is_allow_repeat_click = false;
  bool is_select = false;

  engine::Signal<ButtonSelect*> pressed_button;

 protected:
  // What a derived row does once selected, before the signal.
  virtual void _handle_select_follow_up() {}

  engine::TextureRect* select_effect_node = nullptr;
};

// A picture box that stays selected once pressed, silently (the look editor's part boxes).
class ButtonBox : public engine::TextureButton {
 public:
  ButtonBox();
  std::string get_class() const override { return "ButtonBox"; }

  void select();
  void select_force();
  void unselect();

  bool is_select = false;

  engine::Signal<ButtonBox*> pressed_button;

 protected:
  engine::TextureRect* select_effect_node = nullptr;
};

}  // namespace sandtable
