/*
 * Finds the boat two parents up, giving null if either step fails.
 */
#include "game/battle/object/hook_check_box.h"

#include "game/battle/object/bs_boat0001.h"

namespace sandtable {

BSBoat0001* HookCheckBox::get_boat_node() const {
  engine::Node* hull = get_parent();
  return hull ? dynamic_cast<BSBoat0001*>(hull->get_parent()) : nullptr;
}

}  // namespace sandtable
