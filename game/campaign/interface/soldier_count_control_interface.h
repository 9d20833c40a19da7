#pragma once

#include "game/menu/hero_upgrade_interface.h"

namespace sandtable {

// How many soldiers of one kind are bought: a count that never goes below 0, stepped by one
// or by ten. It only reports presses; the panel decides what they buy.
class SoldierCountControlInterface : public HeroPlusPointBox {
 public:
  static constexpr engine::Vector2 SIZE{240.0, 28.0};

  SoldierCountControlInterface();
  std::string get_class() const override { return "SoldierCountControlInterface"; }

  // Both plus buttons.
  void disable_right_button(bool disabled) override;

  ButtonAleft* get_reduce_button() const { return button_aleft_node; }
  ButtonAright* get_plus_button() const { return button_aright_node; }
  ButtonAleft* get_reduce_ten_button() const { return button_aleft2_node; }
  ButtonAright* get_plus_ten_button() const { return button_aright2_node; }

  int64_t mult_count = 10;

 protected:
  // Both minus buttons work only above 0.
  void _refresh_button_style() override;

 private:
  ButtonAleft* button_aleft2_node = nullptr;
  ButtonAright* button_aright2_node = nullptr;
};

}  // namespace sandtable
