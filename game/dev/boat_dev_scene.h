#pragma once

#include <memory>
#include <string>

#include "engine/render/node2d.h"
#include "game/battle/scene/sea_battle_boarding.h"
#include "game/state/unit_constant.h"

namespace engine {
class YSort;
}

namespace sandtable {

class BSBoat0001;

// Two boats on open water, the player's and an enemy's, a few soldiers aboard each: a left
// click steers the player's boat, the S key stops it; the enemy boat's boarding button (shown while the mouse is over
// it, or the B key) sends the player's boat to board it. When one side's soldiers have fallen
// the survivors return aboard and the boats sail free; the F key ends a boarding at once.
class BoatDevScene : public engine::Node2D {
 public:
  static constexpr const char* STOP_ACTION = "dev_boat_stop";
  static constexpr const char* BOARD_ACTION = "dev_boat_board";
  static constexpr const char* FREE_ACTION = "dev_boat_free";

  BoatDevScene();
  ~BoatDevScene() override;
  std::string get_class() const override { return "BoatDevScene"; }

  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;
  void _unhandled_input(const engine::InputEvent& event) override;

  BSBoat0001* get_player_boat() const { return player_boat_node; }
  BSBoat0001* get_enemy_boat() const { return enemy_boat_node; }
  SeaBattleBoarding& get_boarding() const { return *boarding_; }

 private:
  BSBoat0001* place_boat(UnitConstant::GROUP_TYPE_ENUM::Value group, engine::Vector2 at);
  std::vector<SeaBattleBoarding::Rider> seat_riders(BSBoat0001& boat);

  engine::YSort* boats_node = nullptr;
  BSBoat0001* player_boat_node = nullptr;
  BSBoat0001* enemy_boat_node = nullptr;
  std::unique_ptr<SeaBattleBoarding> boarding_;
};

}  // namespace sandtable
