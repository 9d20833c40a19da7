/*
 * Handles the housekeeping of scene nodes: emptying or hiding children, moving a node between
 * parents, and changing sprites and areas. Ownership travels as a unique_ptr from remove_child, so
 * a detached node must be handed on, either to another parent or to free_at_frame_end. Work that
 * must not disturb the running frame goes through deferred calls.
 */
#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/render/canvas_item.h"
#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/state/common_utils.h"

namespace sandtable::CommonUtils {

namespace {

// A detached node has no parent to free it through the tree's queue, so the tree's deferred
// calls hold it to the end of the frame; without a tree it goes at once.
void free_at_frame_end(std::unique_ptr<engine::Node> node) {
  engine::SceneTree* tree = engine::SceneTree::current();
  if (!tree) return;
  // A lambda capturing a unique_ptr could not be copied; a shared_ptr keeps it copyable. The
  // lambda body is empty because holding the node is its whole job.
  std::shared_ptr<engine::Node> held(std::move(node));
  tree->call_deferred([held] {});
}

}  // namespace

void clear_child(engine::Node& node, const std::vector<std::string>& kept_names) {
  for (engine::Node* child : node.get_children()) {
    if (std::find(kept_names.begin(), kept_names.end(), child->get_name()) != kept_names.end()) continue;
    child->queue_free();
    free_at_frame_end(node.remove_child(child));
  }
}

// Reaches direct children only, and skips those that are not canvas items.
void children_hide(engine::Node& node) {
  for (engine::Node* child : node.get_children()) {
    if (auto* item = dynamic_cast<engine::CanvasItem*>(child)) item->hide();
  }
}

void move_node(engine::Node2D& node, const engine::Ref<engine::Node>& new_parent) {
  if (!node_is_alive(new_parent)) return;
  engine::Node* old_parent = node.get_parent();
  if (!old_parent) {
    engine::print_error("节点没有父节点, 无法移动: ", node.get_name());
    return;
  }
  // Read before the node leaves its old parent, because the global position depends on the
  // parent's transform; it is written back once the new parent is in place.
  const engine::Vector2 global_position = node.get_global_position();
  new_parent->add_child(old_parent->remove_child(&node));
  node.set_global_position(global_position);
}

void update_position_add_y(engine::Node2D& node, double delta) {
  engine::Vector2 position = node.get_position();
  position.y += delta;
  node.set_position(position);
}

void update_texture(engine::Sprite& sprite, std::string_view path, std::optional<engine::Color> color) {
  constexpr std::string_view kBlankImage = "resource/system/empty.png";
  sprite.set_texture_path(path.empty() ? kBlankImage : path);
  sprite.set_modulate(color.value_or(engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

// The area still detects when this returns; both flags change together in the deferred call.
void set_area2d_disable(engine::Area2D& area) {
  area.call_deferred([&area] {
    area.set_monitoring(false);
    area.set_monitorable(false);
  });
}

}  // namespace sandtable::CommonUtils
