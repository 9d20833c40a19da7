#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/state/menu_constants.h"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class Button;
class Dialogue;
class TagAvatar;

// One save file of the save menu: the player's avatar, name, save time, level and counts.
class SaveGameItem : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{440.0, 40.0};

  SaveGameItem();
  std::string get_class() const override { return "SaveGameItem"; }

  void init_data(const engine::Dictionary& json);
  // Removes the row's file and, once it is gone, the row at the end of the frame; a file that
  // cannot be removed keeps its row (the warning shows).
  bool delete_save();

  void _on_ButtonSelect_pressed_button();
  void _on_DeleteButton_pressed();

  engine::Dictionary data_json;
  engine::String file_path;

  engine::Signal<engine::Dictionary> pressed_save_game_item_sign;
  engine::Signal<SaveGameItem*> delete_save_archive_sign;

 private:
  TagAvatar* tag_avatar_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* save_time_node = nullptr;
  engine::Label* level_node = nullptr;
  engine::Label* hero_count_node = nullptr;
  engine::Label* unit_count_node = nullptr;
};

// The list of sandbox saves, newest first: loads one on the start screen, or, in the world,
// overwrites one or saves to a new file. A row can be deleted after a confirmation.
class SaveGameMenu : public engine::Control {
 public:
  using MenuType = MenuConstants::SAVE_GAME_MENU_TYPE::Value;

  SaveGameMenu();
  std::string get_class() const override { return "SaveGameMenu"; }

  void _ready() override;

  void set_type(MenuType type);
  void list_archive();
  // Loads the row's file, or in save mode writes the game over it; a failure keeps the menu
  // open with the writer's or loader's warning and reports nothing.
  void load_or_cover_game(const engine::Dictionary& json);
  void delete_archive(SaveGameItem* node);

  void _on_Dialogue_submit_sign(const engine::Variant& type);
  void _on_SaveNewButton_pressed();
  void _on_CloseButton_pressed();

  MenuType menu_type = MenuConstants::SAVE_GAME_MENU_TYPE::SAVE_GAME;
  engine::Ref<SaveGameItem> current_archive_node;

  engine::Signal<> load_data_finish_sign;
  engine::Signal<> close_save_game_menu_sign;
  engine::Signal<> save_new_game_finish_sign;
  engine::Signal<> cover_archive_finish_sign;

  engine::VBoxContainer& get_button_list() const { return *button_list_node; }
  Dialogue& get_dialogue() const { return *dialogue_node; }

 private:
  void apply_type();

  engine::Label* title_node = nullptr;
  engine::VBoxContainer* button_list_node = nullptr;
  Button* save_new_button_node = nullptr;
  Dialogue* dialogue_node = nullptr;
};

}  // namespace sandtable
