/*
 * Shows the menu over the world and swaps its own panel with the save menu. Opening the save menu
 * hides the panel, and closing it or finishing a save brings the panel back. Leaving the menu is
 * not done here: those buttons only emit signals for the owner to act on.
 */
#include "game/start/esc_menu.h"

#include "engine/render/display.h"
#include "game/menu/world_menu_panel.h"
#include "game/start/save_game_menu.h"
#include "game/state/save_game_utils.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

EscMenu::EscMenu() : Control("EscMenu") {
  set_rect({{}, engine::Display::get_design_size()});
  // Keeps the buttons working while the tree is paused.
  set_pause_mode(engine::PauseMode::PROCESS);
  // This control covers the whole screen, so it must not take the mouse itself; its children still
  // can.
  set_mouse_filter(engine::MouseFilter::IGNORE);
  background_node = create_child<WorldMenuPanel>("Background", "菜单", engine::Vector2{150, 150});
  background_node->set_visible(true);
  struct Entry {
    const char* name;
    const char* text;
    void (EscMenu::*handler)();
  };
  // Stacked from the bottom up.
  for (const Entry& entry : {Entry{"BackMainMenuButton", "返回主菜单", &EscMenu::_on_BackMainMenuButton_pressed},
                             Entry{"SaveButton", "保存游戏", &EscMenu::_on_SaveButton_pressed},
                             Entry{"QuickSaveButton", "快速存档", &EscMenu::_on_QuickSaveButton_pressed},
                             Entry{"BackGameButton", "返回游戏", &EscMenu::_on_BackGameButton_pressed}}) {
    Button& button = background_node->add_button(entry.text);
    button.set_name(entry.name);
    button.pressed.connect(this, entry.handler);
  }
  other_menu_node = create_child<engine::Control>("OtherMenu");
  other_menu_node->set_rect({{}, get_size()});
  other_menu_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  save_game_menu_node = other_menu_node->create_child<SaveGameMenu>();
  save_game_menu_node->close_save_game_menu_sign.connect(this, &EscMenu::show_self_menu);
  // Passed on under the same name, so a listener needs to know only this menu.
  save_game_menu_node->save_new_game_finish_sign.connect(*this, [this] {
    save_new_game_finish_sign.emit();
    show_self_menu();
  });
  save_game_menu_node->cover_archive_finish_sign.connect(*this, [this] {
    cover_archive_finish_sign.emit();
    show_self_menu();
  });
  set_visible(false);
}

void EscMenu::show_menu() {
  show_self_menu();
  set_visible(true);
}

void EscMenu::hide_menu() {
  set_visible(false);
  // The submenus are hidden too, or the next show_menu would open with the save menu still over
  // the panel.
  for (engine::Node* menu : other_menu_node->get_children()) static_cast<engine::CanvasItem*>(menu)->set_visible(false);
}

void EscMenu::show_self_menu() { background_node->set_visible(true); }

void EscMenu::hide_self_menu() { background_node->set_visible(false); }

void EscMenu::_on_SaveButton_pressed() {
  // The list is renewed before it is shown, so saves made since the last visit appear.
  save_game_menu_node->list_archive();
  save_game_menu_node->set_visible(true);
  hide_self_menu();
}

void EscMenu::_on_QuickSaveButton_pressed() {
  // Emitted only when the save succeeded; a failure sends no signal from here.
  if (SaveGameUtils::quick_save()) quick_save_button_pressed_sign.emit();
}

}  // namespace sandtable
