/*
 * Three small controls that turn a press into something for others to act on, or show a plain
 * state. They hold no game state of their own: the button only displays, the frame passes its
 * press to its parent, and the click box emits a signal.
 */
#include "game/ui/small_widgets.h"

#include "engine/core/class_db.h"
#include "engine/input/input_event.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/widget_support.h"

namespace sandtable {

SmallButton::SmallButton() {
  set_name("SmallButton");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("small_button")));
  text_node = WidgetSupport::add_label(*this, "Text");
  forbid_effect_node = WidgetSupport::add_picture(*this, "ForbidEffect", "forbid_effect", false);
}

void SmallButton::update_text(const engine::Variant& value) { text_node->set_text(value.as_string()); }

// Changes the picture only. The overlay ignores the mouse, so the button still receives presses
// while it shows.
void SmallButton::forbid_open() { forbid_effect_node->set_visible(true); }

void SmallButton::forbid_close() { forbid_effect_node->set_visible(false); }

TagSelectedEffect::TagSelectedEffect() {
  set_name("TagSelectedEffect");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("tag_selected_effect")));
  pressed.connect(this, &TagSelectedEffect::select_parent);
}

void TagSelectedEffect::select_parent() {
  engine::Node* parent = get_parent();
  // Only hero tags and avatars can be selected; under anything else a press does nothing.
  if (!parent || !engine::ClassDB::instance().has_method(*parent, "selected")) return;
  // Called by name, so the parent needs no common base class, but its "selected" method must be
  // known to ClassDB.
  engine::ClassDB::instance().call_method(*parent, "selected");
}

CheckOutClickBox::CheckOutClickBox() : Control("CheckOutClickBox") {}

void CheckOutClickBox::_gui_input(const engine::InputEvent& event) {
  const auto* button = event.as<engine::InputEventMouseButton>();
  // The cast gives null for other kinds of event, and the release of the button is skipped, so one
  // click emits once.
  if (!button || !button->pressed || button->button_index != engine::MouseButton::LEFT) return;
  accept_event();
  click_out_sign.emit();
}

}  // namespace sandtable
