#pragma once

#include <string>

#include "engine/render/node2d.h"
#include "game/unit/unit_constant.h"

namespace engine {
class YSort;
}

namespace sandtable {

class BSBoat0001;

// Two boats on open water, the player's and an enemy's: a left click steers the player's
// boat, the S key stops it.
class BoatDevScene : public engine::Node2D {
 public:
  static constexpr const char* STOP_ACTION = "dev_boat_stop";

  BoatDevScene();
  std::string get_class() const override { return "BoatDevScene"; }

  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(const engine::InputEvent& event) override;

  BSBoat0001* get_player_boat() const { return player_boat_node; }

 private:
  BSBoat0001* place_boat(UnitConstant::GROUP_TYPE_ENUM::Value group, engine::Vector2 at);

  engine::YSort* boats_node = nullptr;
  BSBoat0001* player_boat_node = nullptr;
};

}  // namespace sandtable
