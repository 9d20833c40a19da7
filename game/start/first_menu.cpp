#include "game/start/first_menu.h"

#include "engine/render/display.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/panel.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/save_game_utils.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/init_hero_constants.h"
#include "game/world/main_world.h"

namespace sandtable {

namespace {

void use_default_character() {
  GlobalPlayerData::instance().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
}

}  // namespace

void seed_new_sandbox_game() {
  use_default_character();
  GlobalDataUtils::init_data_new_game();
}

void FirstMenu::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<FirstMenu>(); });
}

FirstMenu::FirstMenu() : Control("FirstMenu") {
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({{0, 0}, screen});
  create_child<engine::ColorRect>(engine::Color(0.1, 0.09, 0.08))->set_rect({{0, 0}, screen});
  auto* button = create_child<Button>("新的游戏");
  button->set_name("NewGameButton");
  button->set_rect({{(screen.x - 120) / 2, screen.y / 2 - 14}, {120, 28}});
  button->pressed.connect(this, &FirstMenu::_on_NewGameButton_pressed);
}

void FirstMenu::_on_NewGameButton_pressed() { enter_new_sandbox_game(); }

bool enter_new_sandbox_game() {
  use_default_character();
  return enter_new_character_game();
}

bool enter_new_character_game() {
  GlobalDataUtils::init_data_new_game();
  // The new game gets its own file, which quick saves then rewrite; a failed write has
  // shown its warning and the game is played all the same.
  SaveGameUtils::save_new_game();
  return enter_main_world();
}

bool enter_main_world() {
  GlobalCommonData& common = GlobalCommonData::instance();
  common.set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  common.is_big_world_operation = true;
  engine::SceneTree* tree = engine::SceneTree::current();
  return tree && tree->change_scene(MainWorld::SCENE_PATH);
}

bool enter_saved_sandbox_game(const std::string& file_name) {
  return SaveGameUtils::load_game(file_name) && enter_main_world();
}

}  // namespace sandtable
