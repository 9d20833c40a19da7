#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"

namespace engine {

class SceneTree;
class InputEvent;
struct PendingResume;

enum class PauseMode : uint8_t { INHERIT, STOP, PROCESS };

// What an engine service keeps on a node for as long as the node lives (the physics space
// of a subtree). Freed with the node, after its children.
class NodeAttachment {
 public:
  virtual ~NodeAttachment() = default;
};

// A node of the scene tree. The parent owns its children; everything else holds nodes
// through Ref<T>. Callbacks run in tree order: enter parent first, ready children first.
class Node : public Object {
 public:
  Node();
  explicit Node(std::string name);
  ~Node() override;
  std::string get_class() const override { return "Node"; }

  const std::string& get_name() const { return name_; }
  // A name taken by a sibling gets a number appended.
  void set_name(std::string name);

  Node* get_parent() const { return parent_; }
  Node* add_child(std::unique_ptr<Node> child);
  template <typename T>
  T* add_child(std::unique_ptr<T> child) {
    T* raw = child.get();
    add_child(std::unique_ptr<Node>(std::move(child)));
    return raw;
  }
  template <typename T, typename... A>
  T* create_child(A&&... args) {
    return add_child(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Detaches and hands over ownership; null when the node is not a child.
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, int to_index);
  int get_child_count() const { return static_cast<int>(children_.size()); }
  Node* get_child(int index) const;
  std::vector<Node*> get_children() const;
  int get_index() const;

  // "A/B", "../C", "." or an absolute "/root/A"; null when missing.
  Node* get_node(std::string_view path) const;
  template <typename T>
  T* get_node_as(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
  // Depth-first search by name; the mask may use * and ?.
  Node* find_node(std::string_view mask, bool recursive = true) const;
  bool is_ancestor_of(const Node* other) const;
  std::string get_path() const;

  bool is_inside_tree() const { return tree_ != nullptr; }
  SceneTree* get_tree() const { return tree_; }
  bool is_ready() const { return ready_done_; }

  void add_to_group(const std::string& group);
  void remove_from_group(const std::string& group);
  bool is_in_group(const std::string& group) const;
  const std::vector<std::string>& get_groups() const { return groups_; }

  virtual void _enter_tree() {}
  virtual void _ready() {}
  virtual void _exit_tree() {}
  virtual void _process(double /*delta*/) {}
  virtual void _physics_process(double /*delta*/) {}
  virtual void _input(const InputEvent& /*event*/) {}
  virtual void _unhandled_input(const InputEvent& /*event*/) {}

  void set_process(bool enabled) { process_enabled_ = enabled; }
  bool is_processing() const { return process_enabled_; }
  void set_physics_process(bool enabled) { physics_process_enabled_ = enabled; }
  bool is_physics_processing() const { return physics_process_enabled_; }
  void set_process_input(bool enabled) { input_enabled_ = enabled; }
  bool is_processing_input() const { return input_enabled_; }
  void set_process_unhandled_input(bool enabled) { unhandled_input_enabled_ = enabled; }
  bool is_processing_unhandled_input() const { return unhandled_input_enabled_; }

  void set_pause_mode(PauseMode mode) { pause_mode_ = mode; }
  PauseMode get_pause_mode() const { return pause_mode_; }
  // False while the tree is paused, unless this node (or the nearest ancestor that decides) processes.
  bool can_process() const;

  // Freed at the end of the frame; until then reachable, but no longer counted as alive.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_for_deletion_; }
  // Runs at the end of this frame's processing, unless this node is gone by then.
  void call_deferred(std::function<void()> fn);

  // A coroutine started by this node waits on something; it is dropped with the node.
  void track_wait(const std::shared_ptr<PendingResume>& wait);

  void add_attachment(std::unique_ptr<NodeAttachment> attachment) { attachments_.push_back(std::move(attachment)); }
  template <typename T>
  T* find_attachment() const {
    for (const auto& a : attachments_) {
      if (auto* t = dynamic_cast<T*>(a.get())) return t;
    }
    return nullptr;
  }

  Signal<> tree_entered;
  Signal<> ready;
  Signal<> tree_exiting;
  Signal<> tree_exited;

 private:
  friend class SceneTree;
  void propagate_enter_tree(SceneTree* tree);
  void propagate_ready();
  void propagate_exit_tree();
  std::string unique_child_name(const std::string& wanted, const Node* for_child);
  Node* child_by_name(std::string_view name) const;

  std::string name_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::string> groups_;
  std::vector<std::weak_ptr<PendingResume>> waits_;
  std::vector<std::unique_ptr<NodeAttachment>> attachments_;
  size_t tree_order_ = 0;
  // Where the search for a free sibling name goes on, so many same-named children stay cheap.
  uint64_t next_name_suffix_ = 2;
  PauseMode pause_mode_ = PauseMode::INHERIT;
  bool ready_done_ = false;
  bool queued_for_deletion_ = false;
  bool process_enabled_ = true;
  bool physics_process_enabled_ = true;
  bool input_enabled_ = true;
  bool unhandled_input_enabled_ = true;
};

// A handle is alive while its node exists and is not queued for deletion.
template <typename T>
bool is_alive(const Ref<T>& ref) {
  const T* node = ref.get();
  return node && !node->is_queued_for_deletion();
}

}  // namespace engine
