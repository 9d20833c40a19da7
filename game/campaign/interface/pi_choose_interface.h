#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Label;
}

namespace sandtable {

class ButtonAleft;
class ButtonAright;

// The level picker: the level between a previous and a next button. It reports each step;
// its owner says how far up it may go.
class PIChooseInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{96.0, 24.0};

  PIChooseInterface();
  std::string get_class() const override { return "PIChooseInterface"; }

  // Shows and keeps the value; the previous button stops at min_value.
  void update_value(int64_t value);
  void update_right_button_disabled(bool disabled);

  void _on_ButtonAleft_pressed() { step(-1); }
  void _on_ButtonAright_pressed() { step(1); }

  ButtonAleft* get_previous_button() const { return button_aleft_node; }
  ButtonAright* get_next_button() const { return button_aright_node; }
  const engine::Label& get_value_label() const { return *prop_value_node; }

  int64_t min_value = 1;
  int64_t level_value = 1;

  engine::Signal<int64_t> update_level_sign;

 private:
  void step(int64_t by);

  engine::Label* prop_value_node = nullptr;
  ButtonAleft* button_aleft_node = nullptr;
  ButtonAright* button_aright_node = nullptr;
};

}  // namespace sandtable
