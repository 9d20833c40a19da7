#include "game/start/dev/new_character_dev_scene.h"

#include "game/menu/create_character_interface.h"
#include "game/start/first_menu.h"
#include "game/start/story_background_choose.h"
#include "game/state/global_common_data.h"

namespace sandtable {

TestNewCharacter::TestNewCharacter() {
  set_name("TestNewCharacter");
  editor_node = create_child<CreateCharacterInterface02>();
  story_node = create_child<CharacterStoryBackgroundChooseInterface>();
  editor_node->skin_config_finish_sign.connect(*this, [this] {
    editor_node->hide_menu();
    story_node->set_visible(true);
    story_node->init_data();
  });
  editor_node->back_main_menu_sign.connect(*this, [this] { editor_node->init_data(); });
  story_node->back_create_character_sign.connect(*this, [this] {
    story_node->hide_menu();
    editor_node->set_visible(true);
  });
  story_node->create_character_finish_sign.connect(*this, [] { enter_new_character_game(); });
}

void TestNewCharacter::_ready() {
  // The editor starts from the sandbox's hero; in the campaign's mode it would take the
  // campaign's template, which has no player uid.
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  editor_node->init_data();
}

}  // namespace sandtable
