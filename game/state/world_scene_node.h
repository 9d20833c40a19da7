#pragma once

namespace engine {
class Camera2D;
class Node2D;
}

namespace sandtable {

// What the state knows of the world scene registered in the common state. The world scene
// implements it; the start screen's background world never has a player's team.
class WorldSceneNode {
 public:
  virtual ~WorldSceneNode() = default;

  // The player's team node once a game has started on this world, else null.
  virtual engine::Node2D* get_player_team_node() const = 0;
  // The camera the world is seen through.
  virtual engine::Camera2D* get_camera() const = 0;
};

}  // namespace sandtable
