/*
 * Steps a level number with two buttons and shows it between them. Both presses go through step,
 * which updates the value first and then emits it, so listeners find level_value already current.
 */
#include "game/campaign/interface/pi_choose_interface.h"

#include "engine/ui/label.h"
#include "game/menu/menu_parts.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

namespace {

constexpr double kButtonWidth = 24.0;

}  // namespace

PIChooseInterface::PIChooseInterface() : Control("PIChooseInterface") {
  set_size(SIZE);
  button_aleft_node = create_child<ButtonAleft>("<");
  button_aleft_node->set_name("ButtonAleft");
  button_aleft_node->set_rect({0, 0, kButtonWidth, SIZE.y});
  prop_value_node = MenuParts::add_text(*this, "PropValue", {kButtonWidth, 0, SIZE.x - 2 * kButtonWidth, SIZE.y});
  prop_value_node->set_align(engine::HAlign::CENTER);
  button_aright_node = create_child<ButtonAright>(">");
  button_aright_node->set_name("ButtonAright");
  button_aright_node->set_rect({SIZE.x - kButtonWidth, 0, kButtonWidth, SIZE.y});
  button_aleft_node->pressed.connect(this, &PIChooseInterface::_on_ButtonAleft_pressed);
  button_aright_node->pressed.connect(this, &PIChooseInterface::_on_ButtonAright_pressed);
  // Comes last because update_value uses the label and the previous button; the start value 1
  // leaves that button disabled.
  update_value(level_value);
}

// Emits nothing, so an owner can set the value without hearing its own change. The value is not
// clamped; only the button is. From 2, a step back shows 1 and disables the button, as 1 <=
// min_value.
void PIChooseInterface::update_value(int64_t value) {
  level_value = value;
  prop_value_node->set_text(std::to_string(value));
  button_aleft_node->set_disabled(value <= min_value);
}

void PIChooseInterface::update_right_button_disabled(bool disabled) { button_aright_node->set_disabled(disabled); }

void PIChooseInterface::step(int64_t by) {
  update_value(level_value + by);
  update_level_sign.emit(level_value);
}

}  // namespace sandtable
