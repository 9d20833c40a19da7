#include "engine/render/remote_transform2d.h"

#include "engine/scene/scene_tree.h"

namespace engine {

RemoteTransform2D::RemoteTransform2D() : Node2D("RemoteTransform2D") {
  tree_entered.connect(*this, [this] { on_tree_entered(); });
  tree_exiting.connect(*this, [this] { on_tree_exiting(); });
}

void RemoteTransform2D::on_tree_entered() {
  // After the nodes' physics and the physics spaces, so the driven node is in place for
  // the next step's queries and for drawing.
  step_connection_ = get_tree()->physics_frame.connect(*this, [this] {
    if (can_process()) force_update();
  });
}

void RemoteTransform2D::on_tree_exiting() { get_tree()->physics_frame.disconnect(step_connection_); }

void RemoteTransform2D::set_remote_path(std::string path) {
  remote_path_ = std::move(path);
  remote_ = Ref<Node2D>();
}

Node2D* RemoteTransform2D::remote_node() {
  if (remote_path_.empty()) return nullptr;
  if (!remote_) remote_ = Ref<Node2D>(get_node_as<Node2D>(remote_path_));
  return remote_.get();
}

void RemoteTransform2D::force_update() {
  Node2D* target = remote_node();
  if (!target || target == this || (!update_position_ && !update_rotation_)) return;
  const Transform2D global = get_global_transform();
  if (update_position_) target->set_global_position(global.origin);
  if (update_rotation_) target->set_global_rotation(global.get_rotation());
}

}  // namespace engine
