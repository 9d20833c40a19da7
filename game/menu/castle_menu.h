#pragma once

#include "engine/core/signal.h"
#include "game/menu/world_menu_panel.h"

namespace sandtable {

// The menu of a location the player's team has entered: one button per signal.
class CastleMenu : public WorldMenuPanel {
 public:
  CastleMenu();
  std::string get_class() const override { return "CastleMenu"; }

  void show_menu();

  engine::Signal<> go_to_town_sign;
  engine::Signal<> go_to_manage_sign;
  engine::Signal<> go_to_weapon_shop_sign;
  engine::Signal<> go_to_armour_shop_sign;
  engine::Signal<> go_to_horse_shop_sign;
  engine::Signal<> leave_castle_sign;

 private:
  // Titled as the shop's own page is.
  Button& add_shop_button(const char* shop_key, const char* name);
};

}  // namespace sandtable
