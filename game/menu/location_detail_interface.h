#pragma once

#include "game/menu/world_menu_panel.h"
#include "game/world/ws_constant.h"

namespace sandtable {

// The screen of a location's town or management options.
class LocationDetailInterface : public WorldMenuPanel {
 public:
  LocationDetailInterface();
  std::string get_class() const override { return "LocationDetailInterface"; }

  void show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type);

  WSConstant::LOCATION_MENU_TYPE_ENUM::Value get_menu_type() const { return menu_type_; }

 private:
  WSConstant::LOCATION_MENU_TYPE_ENUM::Value menu_type_ = WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_TOWN;
};

}  // namespace sandtable
