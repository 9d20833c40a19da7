/*
 * Extends the inherited one-step counter with two outer ten-step buttons and places the row by
 * hand. A ten-step press leaves through the inherited signals with key and mult_count, and value
 * is not touched here. The listener therefore has to bring the new count back.
 */
#include "game/campaign/interface/soldier_count_control_interface.h"

#include "engine/ui/label.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

namespace {

constexpr double kStepWidth = 28.0;
constexpr double kTenWidth = 40.0;
constexpr double kValueWidth = 60.0;
constexpr double kGap = 4.0;

}  // namespace

SoldierCountControlInterface::SoldierCountControlInterface() {
  set_name("SoldierCountControlInterface");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  get_node_as<engine::Control>("PropKey")->set_visible(false);
  const double height = SIZE.y - 4;
  button_aleft2_node = create_child<ButtonAleft>("-10");
  button_aleft2_node->set_name("ButtonAleft2");
  button_aleft2_node->set_rect({0, 2, kTenWidth, height});
  // Running left edge of the row: 0, 44, 76, 140 and 172, so the last button ends at 212 of the
  // 240 wide box.
  double x = kTenWidth + kGap;
  button_aleft_node->set_rect({x, 2, kStepWidth, height});
  x += kStepWidth + kGap;
  get_node_as<engine::Control>("PropValue")->set_rect({x, 0, kValueWidth, SIZE.y});
  x += kValueWidth + kGap;
  button_aright_node->set_rect({x, 2, kStepWidth, height});
  x += kStepWidth + kGap;
  button_aright2_node = create_child<ButtonAright>("+10");
  button_aright2_node->set_name("ButtonAright2");
  button_aright2_node->set_rect({x, 2, kTenWidth, height});
  // Both key and mult_count are read at the press, so later changes to them count.
  button_aleft2_node->pressed.connect(*this, [this] { reduce_point_sign.emit(key, mult_count); });
  button_aright2_node->pressed.connect(*this, [this] { plus_point_sign.emit(key, mult_count); });
  // Stays last because _refresh_button_style dereferences button_aleft2_node.
  init_value(0);
}

void SoldierCountControlInterface::disable_right_button(bool disabled) {
  HeroPlusPointBox::disable_right_button(disabled);
  button_aright2_node->set_disabled(disabled);
}

void SoldierCountControlInterface::_refresh_button_style() {
  // Tested against 0, not the step: at 3 the ten-step button still works and reports 10.
  button_aleft_node->set_disabled(value <= 0);
  button_aleft2_node->set_disabled(value <= 0);
}

}  // namespace sandtable
