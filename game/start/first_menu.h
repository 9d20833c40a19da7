#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "game/world/world_screens.h"

namespace engine {
class AnimationPlayer;
class CanvasLayer;
class Control;
class Node2D;
class Timer;
}  // namespace engine

namespace sandtable {

class BattleTool;
class CampaignModeInitInterface;
class CharacterStoryBackgroundChooseInterface;
class CMMainInterface;
class CreateCharacterInterface02;
class GameModeChooseInterface;
class StartGameMenu;
class WorldScene;

// The start screen: an unopened world behind the menus, the opening once per run, the start
// menu, the new sandbox character's path and the campaign with its battles. It keeps no rules
// of its own: it shows and hides its screens as they report.
class FirstMenu02 : public engine::Node {
 public:
  static constexpr const char* SCENE_PATH = START_SCREEN_SCENE_PATH;
  static constexpr double OPENING_SECONDS = 2.4;
  static constexpr double NOTICE_GAP_SECONDS = 1.0;
  static void register_scene();
  // The start screen with the look editor of a new sandbox character shown.
  static std::unique_ptr<FirstMenu02> with_look_editor();

  FirstMenu02();
  std::string get_class() const override { return "FirstMenu02"; }

  void _ready() override;
  void _open_game_animation_finish();

  void _on_StartGameMenu_start_game_sign();
  void _on_StartGameMenu_load_data_finish_sign();
  void _on_GameModeChooseInterface_battle_mode_game_start_sign();
  void _on_GameModeChooseInterface_close_menu_sign();
  void _on_CMMainInterface_prepare_battle_sign();
  void _on_CMMainInterface_back_sign();
  void _on_CampaignModeInitInterface_close_campaign_mode_init_interface_sign();
  void _on_CampaignModeInitInterface_battle_mode_start_game_sign(engine::Array my_team_json_list,
                                                                 engine::Array enemy_team_json_list);
  void _on_BattleTool_campaign_mode_battle_end_sign(int64_t battle_result, engine::Dictionary statistics);
  void _on_CreateCharacterInterface02_skin_config_finish_sign();
  void _on_CreateCharacterInterface02_back_main_menu_sign();
  void _on_CharacterStoryBackgroundChooseInterface_back_create_character_sign();
  void _on_CharacterStoryBackgroundChooseInterface_create_character_finish_sign();

  // The sandbox look editor in place of the start menu, in the sandbox's mode before it fills.
  void show_create_character();

  WorldScene* background_world_scene_node = nullptr;

  engine::AnimationPlayer& get_animation_player() const { return *animation_player_node; }
  engine::Node2D& get_background() const { return *background_node; }
  engine::CanvasLayer& get_menu_layer() const { return *menu_layer_node; }
  engine::Control& get_start_interface() const { return *start_interface_node; }
  StartGameMenu& get_start_game_menu() const { return *start_game_menu_node; }
  GameModeChooseInterface& get_game_mode_choose_interface() const { return *game_mode_choose_interface_node; }
  CMMainInterface& get_cm_main_interface() const { return *cm_main_interface_node; }
  CampaignModeInitInterface& get_campaign_mode_init_interface() const { return *campaign_mode_init_interface_node; }
  CreateCharacterInterface02& get_create_character_interface() const { return *create_character_interface_node; }
  CharacterStoryBackgroundChooseInterface& get_story_background_interface() const { return *story_background_node; }
  BattleTool& get_battle_tool() const { return *battle_tool_node; }

 private:
  void add_opening();
  void connect_screens();
  void connect_campaign_screens();
  // The menus and the backdrop again, the battle runner hidden and the tree running.
  void show_menus_after_battle();
  // A won level: counted and redrawn, and the next level opened when it was the highest.
  void record_campaign_win(const engine::Dictionary& statistics);
  engine::Task show_start_notices();

  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Node2D* background_node = nullptr;
  engine::CanvasLayer* menu_layer_node = nullptr;
  engine::Control* start_interface_node = nullptr;
  StartGameMenu* start_game_menu_node = nullptr;
  GameModeChooseInterface* game_mode_choose_interface_node = nullptr;
  CMMainInterface* cm_main_interface_node = nullptr;
  CampaignModeInitInterface* campaign_mode_init_interface_node = nullptr;
  CreateCharacterInterface02* create_character_interface_node = nullptr;
  CharacterStoryBackgroundChooseInterface* story_background_node = nullptr;
  BattleTool* battle_tool_node = nullptr;
  engine::Timer* first_notice_timer_node = nullptr;
  engine::Timer* second_notice_timer_node = nullptr;
  bool is_look_editor_first_ = false;
};

// The sandbox game already in the state, on the world map; false when the main scene could
// not be entered.
bool enter_main_world();
// A new sandbox game from the default character, in the game state only.
void seed_new_sandbox_game();
// Seeds a new sandbox game from the default character, writes it to a new save file and
// enters the main scene; false when the main scene could not be entered.
bool enter_new_sandbox_game();
// The same from the new character in new_player_data, as the look editor and the story
// background left it.
bool enter_new_character_game();
// Loads a sandbox save and enters the main scene; false, changing nothing, when the save
// is refused.
bool enter_saved_sandbox_game(const std::string& file_name);

}  // namespace sandtable
