#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"

namespace engine {

// Passes its global position and rotation, each switchable, to another node after every
// physics step, so that a node elsewhere in the tree follows this one: a crew post on a
// moving machine, a boat part drawn in another layer while the hull turns. The scale is
// left alone. Nothing is passed while the follower's pause state stops it.
class RemoteTransform2D : public Node2D {
 public:
  RemoteTransform2D();
  std::string get_class() const override { return "RemoteTransform2D"; }

  // The driven node, relative to this one or absolute ("/root/…"); empty drives nothing.
  void set_remote_path(std::string path);
  const std::string& get_remote_path() const { return remote_path_; }
  void set_update_position(bool update) { update_position_ = update; }
  bool get_update_position() const { return update_position_; }
  void set_update_rotation(bool update) { update_rotation_ = update; }
  bool get_update_rotation() const { return update_rotation_; }

  // Passes the transform at once, without waiting for the next physics step.
  void force_update();

 private:
  void on_tree_entered();
  void on_tree_exiting();
  Node2D* remote_node();

  std::string remote_path_;
  Ref<Node2D> remote_;  // the node the path named when it was last looked up
  Signal<>::ConnectionId step_connection_ = 0;
  bool update_position_ = true;
  bool update_rotation_ = true;
};

}  // namespace engine
