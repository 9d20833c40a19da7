/*
 * Runs the start screen and the ways from it into a game. FirstMenu02 builds its menus as children
 * of one layer, and they don't call each other: each emits a signal, and a handler here hides one
 * screen and shows the next. Campaign battles run inside the scene with the menu layer hidden, and
 * their results return to the campaign screens and are saved. Sandbox games leave the scene
 * through the free functions at the end, which prepare the global data and then change to the main
 * world.
 */
#include "game/start/first_menu.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/render/node2d.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/campaign/battle_tool.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/menu/create_character_interface.h"
#include "game/start/start_game_menu.h"
#include "game/start/story_background_choose.h"
#include "game/state/battle_constants.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/init_hero_constants.h"
#include "game/world/main_world.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

constexpr double kTitleInSeconds = 0.8;
// The title fades in until 0.8 s, then holds; from 1.6 s the whole overlay fades out, so
// OPENING_SECONDS must be greater than this.
constexpr double kFadeOutFromSeconds = 1.6;

void use_default_character() {
  // A deep copy, so changes to the player's data during play don't reach the nested parts of the
  // template.
  GlobalPlayerData::instance().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
}

// The opening overlay: a dark curtain with the title, faded out by "start_game".
std::unique_ptr<engine::Control> make_start_interface() {
  const engine::Vector2 screen = engine::Display::get_design_size();
  // The animation in add_opening finds this node and "Title" by name, so a rename here must be
  // made in its paths too.
  auto overlay = std::make_unique<engine::Control>("StartInterface");
  overlay->set_rect({{}, screen});
  overlay->create_child<engine::ColorRect>(engine::Color(0.05f, 0.045f, 0.04f))->set_rect({{}, screen});
  auto* title = overlay->create_child<engine::Label>("sandtable");
  title->set_name("Title");
  title->set_rect({{0.0, screen.y / 2.0 - 30.0}, {screen.x, 32.0}});
  title->set_font_size(26);
  title->set_align(engine::HAlign::CENTER);
  title->set_font_color(engine::Color(0.93f, 0.8f, 0.5f));
  auto* subtitle = overlay->create_child<engine::Label>("沙盘上的英雄与军队");
  subtitle->set_name("Subtitle");
  subtitle->set_rect({{0.0, screen.y / 2.0 + 8.0}, {screen.x, 18.0}});
  subtitle->set_font_size(12);
  subtitle->set_align(engine::HAlign::CENTER);
  subtitle->set_font_color(engine::Color(0.8f, 0.74f, 0.62f));
  return overlay;
}

engine::Timer* add_one_shot_timer(engine::Node& parent, const char* name) {
  auto* timer = parent.create_child<engine::Timer>();
  timer->set_name(name);
  // Stops after one timeout, so a notice is not repeated.
  timer->set_one_shot(true);
  timer->set_wait_time(FirstMenu02::NOTICE_GAP_SECONDS);
  return timer;
}

}  // namespace

// Takes the same first steps as enter_new_sandbox_game but writes no save and leaves the scene as
// it is. The hero is put in place before the rest of the new game's data is made.
void seed_new_sandbox_game() {
  use_default_character();
  GlobalDataUtils::init_data_new_game();
}

void FirstMenu02::register_scene() {
  // The animation calls the method by this string, so it must match the one in add_opening.
  engine::ClassDB::instance().add_method("_open_game_animation_finish", &FirstMenu02::_open_game_animation_finish);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<FirstMenu02>(); });
}

std::unique_ptr<FirstMenu02> FirstMenu02::with_look_editor() {
  auto menu = std::make_unique<FirstMenu02>();
  // Only noted here: _ready opens the editor once the backdrop and the campaign's data are in
  // place.
  menu->is_look_editor_first_ = true;
  return menu;
}

// The tree owns the nodes and the members only point to them. Later children of the layer lie over
// earlier ones, so the order of creation matters. The signals are connected last, when the nodes
// they use exist.
FirstMenu02::FirstMenu02() : Node("FirstMenu") {
  background_node = create_child<engine::Node2D>("Background");
  menu_layer_node = create_child<engine::CanvasLayer>();
  menu_layer_node->set_name("MenuLayer");
  start_game_menu_node = menu_layer_node->create_child<StartGameMenu>(CommonUtils::cosmetic_random());
  game_mode_choose_interface_node = menu_layer_node->create_child<GameModeChooseInterface>();
  cm_main_interface_node = menu_layer_node->create_child<CMMainInterface>();
  cm_main_interface_node->hide_menu();
  campaign_mode_init_interface_node = menu_layer_node->create_child<CampaignModeInitInterface>();
  campaign_mode_init_interface_node->set_visible(false);
  create_character_interface_node = menu_layer_node->create_child<CreateCharacterInterface02>();
  create_character_interface_node->hide_menu();
  story_background_node = menu_layer_node->create_child<CharacterStoryBackgroundChooseInterface>();
  story_background_node->hide_menu();
  // Over every menu, so that nothing is pressed through the opening.
  start_interface_node = menu_layer_node->add_child(make_start_interface());
  battle_tool_node = create_child<BattleTool>();
  first_notice_timer_node = add_one_shot_timer(*this, "FirstNoticeTimer");
  second_notice_timer_node = add_one_shot_timer(*this, "SecondNoticeTimer");
  add_opening();
  connect_screens();
}

void FirstMenu02::add_opening() {
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  const engine::Color shown(1, 1, 1, 1);
  const engine::Color gone(1, 1, 1, 0);
  // The title has its own fade in; the fade out is on the overlay and takes the title with it.
  // Visibility is stepped because it has no values in between, and hiding the overlay at the end
  // lets the mouse reach the menus again. The call at the same moment starts the notices.
  animation_player_node->add_animation(
      "start_game", engine::AnimationBuilder(OPENING_SECONDS)
                        .property("MenuLayer/StartInterface/Title", "modulate", {{0.0, gone}, {kTitleInSeconds, shown}})
                        .property("MenuLayer/StartInterface", "modulate",
                                  {{kFadeOutFromSeconds, shown}, {OPENING_SECONDS, gone}})
                        .property("MenuLayer/StartInterface", "visible", {{0.0, true}, {OPENING_SECONDS, false}},
                                  engine::Animation::Interpolation::STEP)
                        .call(".", OPENING_SECONDS, "_open_game_animation_finish")
                        .build());
}

void FirstMenu02::connect_screens() {
  start_game_menu_node->start_game_sign.connect(this, &FirstMenu02::_on_StartGameMenu_start_game_sign);
  start_game_menu_node->load_data_finish_sign.connect(this, &FirstMenu02::_on_StartGameMenu_load_data_finish_sign);
  game_mode_choose_interface_node->battle_mode_game_start_sign.connect(
      this, &FirstMenu02::_on_GameModeChooseInterface_battle_mode_game_start_sign);
  game_mode_choose_interface_node->close_menu_sign.connect(this,
                                                           &FirstMenu02::_on_GameModeChooseInterface_close_menu_sign);
  create_character_interface_node->skin_config_finish_sign.connect(
      this, &FirstMenu02::_on_CreateCharacterInterface02_skin_config_finish_sign);
  create_character_interface_node->back_main_menu_sign.connect(
      this, &FirstMenu02::_on_CreateCharacterInterface02_back_main_menu_sign);
  story_background_node->back_create_character_sign.connect(
      this, &FirstMenu02::_on_CharacterStoryBackgroundChooseInterface_back_create_character_sign);
  story_background_node->create_character_finish_sign.connect(
      this, &FirstMenu02::_on_CharacterStoryBackgroundChooseInterface_create_character_finish_sign);
  connect_campaign_screens();
}

void FirstMenu02::connect_campaign_screens() {
  cm_main_interface_node->prepare_battle_sign.connect(this, &FirstMenu02::_on_CMMainInterface_prepare_battle_sign);
  cm_main_interface_node->back_sign.connect(this, &FirstMenu02::_on_CMMainInterface_back_sign);
  campaign_mode_init_interface_node->close_campaign_mode_init_interface_sign.connect(
      this, &FirstMenu02::_on_CampaignModeInitInterface_close_campaign_mode_init_interface_sign);
  campaign_mode_init_interface_node->battle_mode_start_game_sign.connect(
      this, &FirstMenu02::_on_CampaignModeInitInterface_battle_mode_start_game_sign);
  battle_tool_node->campaign_mode_battle_end_sign.connect(this,
                                                          &FirstMenu02::_on_BattleTool_campaign_mode_battle_end_sign);
}

void FirstMenu02::_ready() {
  GlobalCommonData& common = GlobalCommonData::instance();
  // The flag lives in the global data and so outlasts this scene: coming back from a game skips
  // the opening. The notices are skipped with it, as the end of the animation is what starts them.
  if (common.is_play_first_menu_animation) {
    start_interface_node->set_visible(false);
  } else {
    animation_player_node->play("start_game");
    common.is_play_first_menu_animation = true;
  }
  background_world_scene_node =
      background_node->add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
  // Every entry: after a sandbox game the player slots hold the campaign's team, goods and money again.
  SaveGameUtils::load_cm_data();
  // Must follow the load, so that it works with the loaded heroes and not with those left from
  // before.
  GlobalCMData::instance().cm_hero_list_add_to_memory();
  if (is_look_editor_first_) show_create_character();
}

void FirstMenu02::_open_game_animation_finish() { show_start_notices(); }

// Shows three notices one gap apart: the first at once, the second after NOTICE_GAP_SECONDS, the
// third after twice that. Each timer is started before it is awaited, as the wait would otherwise
// never end.
engine::Task FirstMenu02::show_start_notices() {
  MessageListInterface& notices = MessageListInterface::instance();
  notices.add_simple(MessageConstants::START_GAME_MESSAGE1);
  first_notice_timer_node->start();
  co_await first_notice_timer_node->timeout;
  notices.add_simple(MessageConstants::START_GAME_MESSAGE2);
  second_notice_timer_node->start();
  co_await second_notice_timer_node->timeout;
  notices.add_simple(MessageConstants::START_GAME_MESSAGE3);
}

void FirstMenu02::_on_StartGameMenu_start_game_sign() {
  // These stay hidden through the screens that follow, until a handler for closing or going back
  // shows them again.
  start_game_menu_node->hide_button_and_text();
  game_mode_choose_interface_node->set_visible(true);
}

void FirstMenu02::_on_StartGameMenu_load_data_finish_sign() { enter_main_world(); }

void FirstMenu02::_on_GameModeChooseInterface_battle_mode_game_start_sign() {
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  game_mode_choose_interface_node->hide_menu();
  cm_main_interface_node->show_menu();
}

void FirstMenu02::_on_GameModeChooseInterface_close_menu_sign() { start_game_menu_node->show_button_and_text(); }

void FirstMenu02::_on_CMMainInterface_prepare_battle_sign() {
  campaign_mode_init_interface_node->show_menu();
  // The level is read at the moment of the press, so the set-up screen follows the card chosen
  // last.
  campaign_mode_init_interface_node->update_level(GlobalCMData::instance().get_current_level());
}

void FirstMenu02::_on_CMMainInterface_back_sign() { start_game_menu_node->show_button_and_text(); }

void FirstMenu02::_on_CampaignModeInitInterface_close_campaign_mode_init_interface_sign() {
  cm_main_interface_node->show_menu();
  // Picks the card of the current level again, so the list and the stored level agree on return.
  cm_main_interface_node->choose_card_by_level(GlobalCMData::instance().get_current_level());
}

void FirstMenu02::_on_CampaignModeInitInterface_battle_mode_start_game_sign(engine::Array my_team_json_list,
                                                                            engine::Array enemy_team_json_list) {
  background_node->set_visible(false);
  // Hiding the layer leaves each menu's own visibility alone, so when the layer comes back the
  // set-up screen is still open.
  menu_layer_node->set_visible(false);
  battle_tool_node->set_visible(true);
  // The teams are moved into the tool and must be there before start_battle; the arrays here are
  // not to be used afterwards.
  battle_tool_node->init_data(std::move(my_team_json_list), std::move(enemy_team_json_list));
  // A refused battle leaves the tree running: the set-up screen comes straight back.
  if (!battle_tool_node->start_battle()) show_menus_after_battle();
}

// Any result brings the menus back and is followed by a save, but only a win is recorded. After a
// loss the level stays as it was and the set-up screen is still open for another try.
void FirstMenu02::_on_BattleTool_campaign_mode_battle_end_sign(int64_t battle_result, engine::Dictionary statistics) {
  show_menus_after_battle();
  if (battle_result == BattleConstants::BATTLE_RESULT_ENUM::WIN) record_campaign_win(statistics);
  // A won battle has drawn the next battle's weather.
  campaign_mode_init_interface_node->refresh_weather_flag();
  // Saved last, so that the file holds the win and any level it opened.
  SaveGameUtils::save_cm_data();
}

// Undoes the hiding done before the battle, both after a finished battle and after one that was
// refused.
void FirstMenu02::show_menus_after_battle() {
  background_node->set_visible(true);
  menu_layer_node->set_visible(true);
  battle_tool_node->set_visible(false);
  // Lifts any pause the battle left behind, which would otherwise freeze the menus.
  get_tree()->set_pause(false);
  // Showing the backdrop doesn't bring its view back: its camera has to be made current again.
  background_world_scene_node->set_camera2d_current(true);
}

void FirstMenu02::record_campaign_win(const engine::Dictionary& statistics) {
  GlobalCMData& campaign = GlobalCMData::instance();
  campaign_mode_init_interface_node->hide_menu();
  cm_main_interface_node->show_menu();
  // The record is written before the card is refreshed, or the card would show the old figures.
  campaign.update_win_record(statistics.get("my_id_count").as_int(), statistics.get("enemy_id_count").as_int());
  cm_main_interface_node->refresh_card_info(campaign.get_current_level());
  campaign_mode_init_interface_node->refresh_enemy_group();
  // A win below the highest level ends here with its card renewed. At the highest level the code
  // goes on to open the next one.
  if (!campaign_mode_init_interface_node->is_max_level()) return;
  // The level is raised before the cards are rebuilt, so the list includes the new one and
  // choosing the last card selects it.
  campaign.plus_level(1);
  cm_main_interface_node->refresh_card();
  cm_main_interface_node->choose_last_one();
  campaign_mode_init_interface_node->refresh(true);
}

void FirstMenu02::show_create_character() {
  // In the campaign's mode the editor would start from the campaign's template, which has no player uid.
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  start_game_menu_node->hide_button_and_text();
  // Comes after the mode is set, as the editor's starting hero depends on it, and before the
  // editor is shown.
  create_character_interface_node->init_data();
  create_character_interface_node->set_visible(true);
}

void FirstMenu02::_on_CreateCharacterInterface02_skin_config_finish_sign() {
  create_character_interface_node->hide_menu();
  story_background_node->set_visible(true);
  // Runs on each arrival from the editor, so the choice of background starts afresh after a trip
  // back.
  story_background_node->init_data();
}

void FirstMenu02::_on_CreateCharacterInterface02_back_main_menu_sign() {
  create_character_interface_node->hide_menu();
  start_game_menu_node->show_button_and_text();
}

void FirstMenu02::_on_CharacterStoryBackgroundChooseInterface_back_create_character_sign() {
  story_background_node->hide_menu();
  // The editor is shown again without init_data, so this step doesn't reset the look chosen so
  // far.
  create_character_interface_node->set_visible(true);
}

void FirstMenu02::_on_CharacterStoryBackgroundChooseInterface_create_character_finish_sign() {
  enter_new_character_game();
}

// Replaces whatever hero is in the player's data with the default one; enter_new_character_game by
// itself keeps the hero the editor made.
bool enter_new_sandbox_game() {
  use_default_character();
  return enter_new_character_game();
}

bool enter_new_character_game() {
  // Comes before the save, or the new file would hold the data of the game before.
  GlobalDataUtils::init_data_new_game();
  // The new game gets its own file, which quick saves then rewrite; a failed write has
  // shown its warning and the game is played all the same.
  SaveGameUtils::save_new_game();
  return enter_main_world();
}

bool enter_main_world() {
  GlobalCommonData& common = GlobalCommonData::instance();
  common.set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  // Both values are set before the scene changes, so the world finds them when it starts. They
  // stay set even if the change fails.
  common.is_big_world_operation = true;
  engine::SceneTree* tree = engine::SceneTree::current();
  // False when there is no running tree or the scene can't be changed.
  return tree && tree->change_scene(MainWorld::SCENE_PATH);
}

bool enter_saved_sandbox_game(const std::string& file_name) {
  // A failed load stops here: the mode is not touched by enter_main_world and the current scene
  // stays.
  return SaveGameUtils::load_game(file_name) && enter_main_world();
}

}  // namespace sandtable
