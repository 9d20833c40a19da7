#include "game/menu/castle_menu.h"

#include "engine/ui/label.h"
#include "engine/scene/node.h"
#include "game/state/castle_utils.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

CastleMenu::CastleMenu() : WorldMenuPanel("CastleMenu", "据点", {150, 196}) {
  // The leave button hides the menu before the world hears of it.
  add_button("离开").pressed.connect(*this, [this] {
    hide_menu();
    leave_castle_sign.emit();
  });
  add_shop_button("horse_shop", "HorseShopButton").pressed.connect(*this, [this] { go_to_horse_shop_sign.emit(); });
  add_shop_button("armour_shop", "ArmourShopButton").pressed.connect(*this, [this] { go_to_armour_shop_sign.emit(); });
  add_shop_button("weapon_shop", "WeaponShopButton").pressed.connect(*this, [this] { go_to_weapon_shop_sign.emit(); });
  add_button("管理").pressed.connect(*this, [this] { go_to_manage_sign.emit(); });
  add_button("城镇").pressed.connect(*this, [this] { go_to_town_sign.emit(); });
}

Button& CastleMenu::add_shop_button(const char* shop_key, const char* name) {
  Button& button = add_button(CastleUtils::get_title(shop_key));
  button.set_name(name);
  return button;
}

void CastleMenu::show_menu() {
  const engine::Ref<engine::Node>& location = GlobalPlayerData::instance().current_into_location_node;
  get_title_label().set_text(location ? location->get_name() : "据点");
  set_visible(true);
}

}  // namespace sandtable
