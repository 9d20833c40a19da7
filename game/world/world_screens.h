#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/state/menu_constants.h"
#include "game/state/ws_constant.h"
#include "game/unit/skill_constants.h"

// The screens of the floors above that the world and its main scene build and call, each as
// the port they reach it through (SceneDoor::open) and the path it is registered under. The
// screens implement these; the world never names their classes.
namespace sandtable {

class WSTeamUnit;
class WSTeamUnitPlayer;

// The whole scene the escape menu's way back to the main menu changes to: the start screen.
inline constexpr const char* START_SCREEN_SCENE_PATH = "tscn/other/interface/FirstMenu";

// A screen the world opens from a castle; switching pages or leaving closes it.
class CastleScreen {
 public:
  virtual ~CastleScreen() = default;
  virtual void hide_menu() = 0;
};

// The box over a hovered team (ArmyDetailBox).
class ArmyDetailScreen {
 public:
  static constexpr const char* SCENE_PATH = "ArmyDetailBox";
  virtual ~ArmyDetailScreen() = default;
  virtual void show_box(WSTeamUnit* team, SkillConstants::INVESTIGATION_LEVEL_ENUM::Value level,
                        engine::Vector2 position) = 0;
  virtual void hide_box() = 0;
  virtual void update_scale(double scale) = 0;
};

// The player's team menu (TeamMenu).
class TeamMenuScreen {
 public:
  static constexpr const char* SCENE_PATH = "TeamMenu";
  virtual ~TeamMenuScreen() = default;
  virtual void show_menu(WSTeamUnit* team) = 0;
};

// The menu of an entered location (CastleMenu), with a signal per page it opens.
class CastleMenuScreen {
 public:
  static constexpr const char* SCENE_PATH = "CastleMenu";
  virtual ~CastleMenuScreen() = default;
  virtual void show_menu() = 0;

  engine::Signal<> go_to_town_sign;
  engine::Signal<> go_to_manage_sign;
  engine::Signal<> go_to_weapon_shop_sign;
  engine::Signal<> go_to_armour_shop_sign;
  engine::Signal<> go_to_horse_shop_sign;
  engine::Signal<> leave_castle_sign;
};

// A location's town or management page (LocationDetailInterface).
class LocationDetailScreen : public CastleScreen {
 public:
  static constexpr const char* SCENE_PATH = "LocationDetailInterface";
  virtual void show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type) = 0;
};

// Where goods change hands (GoodsExchangeInterface): a castle's shop and the player's own
// goods in the world, the trophies after a battle.
class GoodsExchangeScreen : public CastleScreen {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/GoodsExchangeInterface";
  virtual void show_menu(const engine::String& castle_uid, const engine::String& shop_name) = 0;
  virtual void show_menu2() = 0;
  virtual void init_data(const engine::Array& my_goods, const engine::Array& other_goods,
                         const engine::Array& hero_items) = 0;
  virtual void set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::Value type) = 0;
  virtual void clear_data() = 0;

  // At the end of every save; in the trophy page also when its dialogue is cancelled.
  engine::Signal<> finish_sign;
};

// The meeting dialog (TeamMeetDialogMenu) and the decisions it ends in.
class TeamMeetScreen {
 public:
  static constexpr const char* SCENE_PATH = "TeamMeetDialogMenu";
  virtual ~TeamMeetScreen() = default;
  virtual void init_data_by_ws_team_node(WSTeamUnitPlayer* my_team, WSTeamUnit* other_team) = 0;
  virtual void show_menu() = 0;

  engine::Signal<> close_menu;
  engine::Signal<WSTeamUnitPlayer*, WSTeamUnit*> battle;
  engine::Signal<WSTeamUnitPlayer*, engine::String> join_battle;
};

// The world's escape menu (EscMenu).
class EscMenuScreen {
 public:
  static constexpr const char* SCENE_PATH = "EscMenu";
  virtual ~EscMenuScreen() = default;
  virtual void show_menu() = 0;
  // Hides the menu and every menu opened from it.
  virtual void hide_menu() = 0;

  engine::Signal<> back_game_button_pressed_sign;
  engine::Signal<> back_main_menu_button_pressed;
  // Each only once its file is written; a failed write shows its warning instead.
  engine::Signal<> quick_save_button_pressed_sign;
  engine::Signal<> save_new_game_finish_sign;
  engine::Signal<> cover_archive_finish_sign;
};

// The main scene's battle (BattleScene): the world hands it a battle id and takes the world
// back when it is done.
class BattleStage {
 public:
  static constexpr const char* SCENE_PATH = "BattleScene";
  virtual ~BattleStage() = default;
  // False, building nothing, for a battle that cannot be built.
  virtual bool init_date_by_battle_id(const engine::String& battle_id) = 0;
  virtual void open() = 0;
  virtual void close() = 0;
};

}  // namespace sandtable
