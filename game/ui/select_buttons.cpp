/*
 * Gives two kinds of button a lasting selected state. A press runs select(), which lets
 * WidgetSupport::mark_selected() decide whether it counts, then reports through pressed_button;
 * deselecting the others of a group is left to the listener.
 */
#include "game/ui/select_buttons.h"

#include "engine/render/texture.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/widget_support.h"

namespace sandtable {

ButtonSelect::ButtonSelect(std::string text) : Button(std::move(text)) {
  set_name("ButtonSelect");
  select_effect_node = WidgetSupport::add_picture(*this, "SelectEffect", "select_effect", false);
  pressed.connect(this, &ButtonSelect::select);
}

void ButtonSelect::select() {
  if (!WidgetSupport::mark_selected(is_select, *select_effect_node, is_allow_repeat_click)) return;
  // Runs after the flag and frame are set, so a derived row already sees itself as selected.
  _handle_select_follow_up();
  pressed_button.emit(this);
}

void ButtonSelect::select_force() {
  // Clearing the flag first gets past the check for repeated clicks in select().
  is_select = false;
  select();
}

void ButtonSelect::unselect() { WidgetSupport::clear_selected(is_select, *select_effect_node); }

ButtonBox::ButtonBox() {
  set_name("ButtonBox");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("button_box")));
  select_effect_node = WidgetSupport::add_picture(*this, "SelectEffect", "select_effect", false);
  pressed.connect(this, &ButtonBox::select);
}

void ButtonBox::select() {
  // The fixed false means a second press on a selected box is ignored.
  if (!WidgetSupport::mark_selected(is_select, *select_effect_node, false)) return;
  pressed_button.emit(this);
}

void ButtonBox::select_force() {
  is_select = false;
  select();
}

void ButtonBox::unselect() { WidgetSupport::clear_selected(is_select, *select_effect_node); }

}  // namespace sandtable
