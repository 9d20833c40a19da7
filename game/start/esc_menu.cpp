#include "game/start/esc_menu.h"

#include "game/state/save_game_utils.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

EscMenu::EscMenu() : WorldMenuPanel("EscMenu", "菜单", {150, 124}) {
  add_button("返回主菜单").pressed.connect(*this, [this] { back_main_menu_button_pressed.emit(); });
  add_button("快速存档").pressed.connect(*this, [this] {
    if (SaveGameUtils::quick_save()) quick_save_button_pressed_sign.emit();
  });
  add_button("返回游戏").pressed.connect(*this, [this] { back_game_button_pressed_sign.emit(); });
}

}  // namespace sandtable
