#pragma once

#include "game/menu/world_menu_panel.h"

namespace engine {
class AnimationPlayer;
}

namespace sandtable {

// The menu of a location the player's team has entered: the town and manage pages, the
// three shops, the general store and leaving. It stays up until the player leaves.
class CastleMenu : public WorldMenuPanel, public CastleMenuScreen {
 public:
  static constexpr double SHOW_SPEED = 2.5;

  CastleMenu();
  std::string get_class() const override { return "CastleMenu"; }

  void show_menu() override;

  void _on_Town_pressed() { go_to_town_sign.emit(); }
  void _on_Manage_pressed() { go_to_manage_sign.emit(); }
  void _on_WeaponShop_pressed() { go_to_weapon_shop_sign.emit(); }
  void _on_ArmourShop_pressed() { go_to_armour_shop_sign.emit(); }
  void _on_HorseShop_pressed() { go_to_horse_shop_sign.emit(); }
  // The general store has nothing on sale yet.
  void _on_SundriesShop_pressed() {}
  void _on_Leave_pressed();

  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }

 private:
  Button& add_menu_button(const char* name, const std::string& text, const char* icon);

  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
