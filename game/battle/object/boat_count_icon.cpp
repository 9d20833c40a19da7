/*
 * Builds a boat's count badge, a background with a scaled-down symbol and a number label, and
 * rewrites the number whenever a new count arrives.
 */
#include "game/battle/object/boat_count_icon.h"

#include "engine/ui/label.h"

namespace sandtable {

BoatCountIcon::BoatCountIcon(std::string name, const std::string& symbol_path) {
  set_name(std::move(name));
  set_texture_path(BACKGROUND_PATH);
  auto* symbol = create_child<engine::Sprite>();
  symbol->set_name("Symbol");
  symbol->set_texture_path(symbol_path);
  symbol->set_scale({0.6, 0.6});
  count_node = create_child<engine::Label>();
  count_node->set_name("Count");
  count_node->set_position({10.0, -4.0});
  // Shows 0 until the first real count comes in.
  update_count(0);
}

void BoatCountIcon::update_count(int64_t count) { count_node->set_text(std::to_string(count)); }

}  // namespace sandtable
