#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/panel.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace sandtable {

class Button;

// A menu's background with a title bar that can show a cue instead of the title, as while
// an item waits to be placed in an equipment slot.
class InMenuBackground : public engine::Panel {
 public:
  InMenuBackground();
  std::string get_class() const override { return "InMenuBackground"; }

  void show_cue();
  void hide_cue();

  void _ready() override;

  engine::String cue_text;

 private:
  engine::Panel* title_background_node = nullptr;
  engine::Label* title_node = nullptr;
  engine::Label* cue_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

// The confirmation dialogue; the question and the button texts belong to each placement.
class Dialogue : public engine::Panel {
 public:
  Dialogue();
  std::string get_class() const override { return "Dialogue"; }

  // Shows the dialogue for that type; a dialogue shown plainly submits none.
  void show_dialogue(const engine::Variant& type);

  Button& get_submit_button() const { return *submit_button_node; }
  Button& get_cancel_button() const { return *cancel_button_node; }
  engine::Label& get_text_label() const { return *text_node; }

  engine::Variant dialogue_type;

  engine::Signal<engine::Variant> submit_sign;
  engine::Signal<> cancel_sign;

 private:
  void on_submit();
  void on_cancel();
  void close();

  engine::Label* text_node = nullptr;
  Button* submit_button_node = nullptr;
  Button* cancel_button_node = nullptr;
};

}  // namespace sandtable
