#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/menu/world_menu_panel.h"

namespace sandtable {

class WSTeamUnit;
class WSTeamUnitPlayer;

// The dialog when the player's team meets another: fight, leave, or help a team already
// fighting.
class TeamMeetDialogMenu : public WorldMenuPanel {
 public:
  TeamMeetDialogMenu();
  std::string get_class() const override { return "TeamMeetDialogMenu"; }

  void init_data_by_ws_team_node(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team);
  void show_menu() { set_visible(true); }

  void choose_battle() { finish(Choice::BATTLE); }
  void choose_leave() { finish(Choice::LEAVE); }
  // Only while the met team's fight offers a side to help.
  void choose_join() { finish(Choice::JOIN); }
  bool offers_join() const;

  engine::Signal<> close_menu;
  engine::Signal<WSTeamUnitPlayer*, WSTeamUnit*> battle;
  engine::Signal<WSTeamUnitPlayer*, engine::String> join_battle;

 private:
  enum class Choice { BATTLE, LEAVE, JOIN };
  void finish(Choice choice);

  engine::Ref<WSTeamUnitPlayer> player_team_;
  engine::Ref<WSTeamUnit> met_team_;
  engine::String assert_team_id_;
  Button* join_button_node = nullptr;
};

}  // namespace sandtable
