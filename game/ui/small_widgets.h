#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_button.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

// A picture button with a text and a "forbidden" overlay.
class SmallButton : public engine::TextureButton {
 public:
  SmallButton();
  std::string get_class() const override { return "SmallButton"; }

  void update_text(const engine::Variant& value);
  void forbid_open();
  void forbid_close();

 private:
  engine::Label* text_node = nullptr;
  engine::TextureRect* forbid_effect_node = nullptr;
};

// The selection frame of a hero tag or avatar: a press selects its parent.
class TagSelectedEffect : public engine::TextureButton {
 public:
  TagSelectedEffect();
  std::string get_class() const override { return "TagSelectedEffect"; }

 private:
  void select_parent();
};

// Catches a left-button press over its area, as a click beside a popup.
class CheckOutClickBox : public engine::Control {
 public:
  CheckOutClickBox();
  std::string get_class() const override { return "CheckOutClickBox"; }

  engine::Signal<> click_out_sign;

 protected:
  void _gui_input(const engine::InputEvent& event) override;
};

}  // namespace sandtable
