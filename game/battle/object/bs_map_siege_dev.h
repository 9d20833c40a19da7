#pragma once

#include <memory>

#include "game/battle/object/bs_base_map.h"

namespace engine {
class Navigation2D;
class NavigationRegion2D;
}  // namespace engine

namespace sandtable {

class BSCityWallDoor;

// The developer's siege field, 2000 x 1200: a city wall with a walkable top and a gate between the
// player's half and the enemy's, a ballista, a battering ram and a catapult of the player.
// When ready it registers its navigation, its gate and the gate's passage.
class BSMapSiegeDev : public BSBaseMap {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/map/BSMapSiegeDev";
  static constexpr double WALL_X = 1100.0;
  static constexpr double WALL_HALF_WIDTH = 64.0;
  static constexpr double GATE_Y = 640.0;
  static constexpr double GATE_HALF_GAP = 48.0;
  static void register_scene();
  static std::unique_ptr<BSMapSiegeDev> build();

  BSMapSiegeDev();
  std::string get_class() const override { return "BSMapSiegeDev"; }
  void _ready() override;

 private:
  void add_ground();
  void add_navigation();
  void add_wall(engine::Node& objects);
  void add_machines(engine::Node& objects);

  engine::Navigation2D* navigation_node = nullptr;
  engine::NavigationRegion2D* gate_passage_node = nullptr;
  BSCityWallDoor* gate_node = nullptr;
};

}  // namespace sandtable
