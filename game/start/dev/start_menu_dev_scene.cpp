/*
 * Joins the start menu and the mode choice by signals in the constructor, so that each leads to
 * the other, while a finished load goes on to the main world.
 */
#include "game/start/dev/start_menu_dev_scene.h"

#include "engine/render/display.h"
#include "engine/ui/panel.h"
#include "game/start/first_menu.h"
#include "game/start/start_game_menu.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"

namespace sandtable {

TestStartMenu::TestStartMenu() {
  set_name("TestStartMenu");
  // Added first, so the menus are drawn over it.
  create_child<engine::ColorRect>(engine::Color(0.12f, 0.16f, 0.1f))
      ->set_rect({{}, engine::Display::get_design_size()});
  start_game_menu_node = create_child<StartGameMenu>(CommonUtils::cosmetic_random());
  game_mode_choose_interface_node = create_child<GameModeChooseInterface>();
  start_game_menu_node->start_game_sign.connect(*this, [this] {
    start_game_menu_node->hide_button_and_text();
    game_mode_choose_interface_node->set_visible(true);
  });
  start_game_menu_node->load_data_finish_sign.connect(*this, [] { enter_main_world(); });
  game_mode_choose_interface_node->close_menu_sign.connect(start_game_menu_node, &StartGameMenu::show_button_and_text);
  game_mode_choose_interface_node->battle_mode_game_start_sign.connect(*this, [this] {
    // The mode is set before the menu returns; no campaign screen opens here, so the stored mode
    // is the choice's lasting effect.
    GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    game_mode_choose_interface_node->hide_menu();
    start_game_menu_node->show_button_and_text();
  });
}

}  // namespace sandtable
