/*
 * Draws selection and lock marks over the inherited soldier box and reports a new selection
 * through select_soldier_box_sign. Selection and lock are separate states: forbid and unforbid
 * leave the selection alone, and select does not look at is_forbid, so a locked box can be
 * selected and still sends its signal.
 */
#include "game/campaign/interface/cm_soldier_box.h"

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/menu_parts.h"
#include "game/ui/widget_support.h"

namespace sandtable {

CMSoldierBox::CMSoldierBox() {
  set_name("CMSoldierBox");
  select_effect_node = WidgetSupport::add_picture(*this, "SelectEffect", "select_effect", false);
  forbid_texture_node = WidgetSupport::add_picture(*this, "ForbidTexture", "forbid_effect", false);
  min_level_node = create_child<engine::Control>("MinLevel");
  // On the top line between the portrait and the stars, off the kind's name.
  min_level_node->set_rect({32, 4, 30, 18});
  min_level_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  min_level_node->set_visible(false);
  min_level_value_node = MenuParts::add_text(*min_level_node, "Value", {0, 0, 30, 18});
  min_level_value_node->set_align(engine::HAlign::RIGHT);
}

void CMSoldierBox::select() {
  // When the box is selected already, the early return keeps the signal from going out a second
  // time.
  if (!WidgetSupport::mark_selected(is_selected_, *select_effect_node, false)) return;
  select_soldier_box_sign.emit(this);
}

void CMSoldierBox::unselect() { WidgetSupport::clear_selected(is_selected_, *select_effect_node); }

void CMSoldierBox::forbid(int64_t level) {
  // The flag, the level and both marks change together here and in unforbid, which puts min_level
  // back to 0.
  is_forbid = true;
  min_level = level;
  forbid_texture_node->set_visible(true);
  min_level_node->set_visible(true);
  min_level_value_node->set_text(std::to_string(level));
}

void CMSoldierBox::unforbid() {
  is_forbid = false;
  min_level = 0;
  forbid_texture_node->set_visible(false);
  min_level_node->set_visible(false);
}

}  // namespace sandtable
