/*
 * Shows a themed panel and reports it to the Gui on opening, either from popup() or on entering
 * the tree while already visible. Its children share one rectangle inside the panel's margins.
 */
#include "engine/ui/popup.h"

#include "engine/ui/gui.h"
#include "engine/ui/theme.h"

namespace engine {

Popup::Popup() : Container("Popup") {
  set_mouse_filter(MouseFilter::STOP);
  set_z_index(kPopupZ);
  set_z_as_relative(false);
  // Hidden before the handler below is connected, so construction emits no popup_hide.
  set_visible(false);
  visibility_changed.connect(*this, [this] {
    if (!is_visible()) popup_hide.emit();
  });
  // Opened before it was added, it closes on outside presses from then on.
  tree_entered.connect(*this, [this] {
    if (is_visible()) Gui::of(*get_tree()).popup_opened(*this);
  });
}

void Popup::popup() {
  show();
  // Outside the tree there is no Gui to reach; the tree_entered handler does this later.
  if (is_inside_tree()) Gui::of(*get_tree()).popup_opened(*this);
}

Vector2 Popup::_get_minimum_size() const {
  return largest_minimum_size(get_layout_children()) + get_theme().popup_panel.content_margins.total();
}

void Popup::_layout_children() {
  const Rect2 inner = get_theme().popup_panel.content_margins.inset({{}, get_size()});
  for (Control* child : get_layout_children()) fit_child_in_rect(*child, inner);
}

void Popup::_draw() { get_theme().popup_panel.draw(*this, {{}, get_size()}); }

}  // namespace engine
