#pragma once

#include "game/world/ws_team_unit.h"

namespace sandtable {

// Any team but the player's, built from an army record of the army state.
class WSTeamUnitArmy : public WSTeamUnit {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/WSTeamUnitArmy";
  static void register_scene();

  WSTeamUnitArmy();
  std::string get_class() const override { return "WSTeamUnitArmy"; }

  // The record is kept, not copied; no navigation node plans straight lines.
  void init_data(engine::Dictionary army_json, engine::Navigation2D* nav_node);

 protected:
  void _handle_reached() override;
  // Both armies fight on the world map, the met one joining any battle either is in.
  void handle_team_meet(WSTeamUnit& other) override;
};

}  // namespace sandtable
