#pragma once

#include "engine/core/object.h"
#include "game/menu/world_menu_panel.h"

namespace sandtable {

class WSTeamUnit;

// The player's team screen; the world stands still while it is open.
class TeamMenu : public WorldMenuPanel {
 public:
  TeamMenu();
  std::string get_class() const override { return "TeamMenu"; }

  void show_menu(WSTeamUnit* team);
  void hide_menu() override;
};

}  // namespace sandtable
