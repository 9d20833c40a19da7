#include "game/menu/location_detail_interface.h"

#include "engine/ui/label.h"

namespace sandtable {

LocationDetailInterface::LocationDetailInterface() : WorldMenuPanel("LocationDetailInterface", "城镇", {260, 170}) {
  set_position(get_position() + engine::Vector2(70, 0));
}

void LocationDetailInterface::show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type) {
  menu_type_ = type;
  get_title_label().set_text(type == WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_MANAGE ? "管理" : "城镇");
  set_visible(true);
}

}  // namespace sandtable
