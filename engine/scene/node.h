#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"

namespace engine {

class SceneTree;
class InputEvent;
struct PendingResume;

enum class PauseMode : uint8_t { INHERIT, STOP, PROCESS };

// What the drawing pass must know of a node without a cast.
enum class CanvasKind : uint8_t { NONE, ITEM, LAYER };

// The tree's passes that call only the nodes that take part in them.
enum class NodeCallback : uint8_t { PROCESS, PHYSICS_PROCESS, INPUT, UNHANDLED_INPUT };
inline constexpr size_t kNodeCallbackCount = 4;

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
  // Counts the children taken out anywhere below this node (wrapping around). While it stands
  // still, every node that was below stays alive: a node is freed only after it is taken out,
  // or with an ancestor that was.
  uint32_t get_removals_below() const { return removals_below_; }
  // Tree order: an ancestor before its descendants, siblings by index. Both in one tree.
  static bool precedes_in_tree(const Node& a, const Node& b);
  std::string get_path() const;

  CanvasKind get_canvas_kind() const { return canvas_kind_; }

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
  // The passes call only the nodes that override these: a class that keeps Node's own
  // (empty) one is taken off that pass when first called. So an override never calls
  // Node's own.
  virtual void _process(double delta);
  virtual void _physics_process(double delta);
  virtual void _input(const InputEvent& event);
  virtual void _unhandled_input(const InputEvent& event);

  void set_process(bool enabled) { set_callback(NodeCallback::PROCESS, enabled); }
  bool is_processing() const { return is_callback_enabled(NodeCallback::PROCESS); }
  void set_physics_process(bool enabled) { set_callback(NodeCallback::PHYSICS_PROCESS, enabled); }
  bool is_physics_processing() const { return is_callback_enabled(NodeCallback::PHYSICS_PROCESS); }
  void set_process_input(bool enabled) { set_callback(NodeCallback::INPUT, enabled); }
  bool is_processing_input() const { return is_callback_enabled(NodeCallback::INPUT); }
  void set_process_unhandled_input(bool enabled) { set_callback(NodeCallback::UNHANDLED_INPUT, enabled); }
  bool is_processing_unhandled_input() const { return is_callback_enabled(NodeCallback::UNHANDLED_INPUT); }
  bool is_callback_enabled(NodeCallback callback) const { return (enabled_callbacks_ & bit(callback)) != 0; }
  // Enabled, and overridden as far as the tree has seen: the node is in that pass.
  bool takes_part_in(NodeCallback callback) const {
    return ((enabled_callbacks_ & ~empty_callbacks_) & bit(callback)) != 0;
  }

  void set_pause_mode(PauseMode mode);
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

 protected:
  void set_canvas_kind(CanvasKind kind) { canvas_kind_ = kind; }
  // For engine classes that keep something about their place in the tree; runs on entering,
  // before _enter_tree().
  virtual void placed_in_tree() {}
  // For a node whose callback has nothing to do until something outside it changes: called
  // from inside that callback, it takes the node off the pass (it stays switched on, and
  // is_processing() says so). wake_on_pass() brings it back, at its place in the walk under way
  // if the walk has not reached it, or else from the next walk on, so that resting never
  // changes which nodes a walk calls nor their order. Neither does anything outside a tree.
  void rest_from_pass(NodeCallback callback);
  void wake_on_pass(NodeCallback callback);

 private:
  friend class SceneTree;
  friend class TreeOrderList;
  void propagate_enter_tree(SceneTree* tree);
  void propagate_ready();
  void propagate_exit_tree();
  std::string unique_child_name(const std::string& wanted, const Node* for_child);
  Node* child_by_name(std::string_view name) const;
  static uint8_t bit(NodeCallback callback) { return static_cast<uint8_t>(1u << static_cast<unsigned>(callback)); }
  void set_callback(NodeCallback callback, bool enabled);
  // Node's own callback ran: this class leaves it empty.
  void found_empty(NodeCallback callback);
  void resolve_pause_mode();
  // Works out whether this node and the descendants that inherit it process while paused.
  void spread_pause_mode();
  void renumber_children(size_t from) const;
  // The child's place among the children, renumbering them first when removals left them stale.
  uint32_t index_in_parent() const;
  // Where `child` sits: its number, or a little before it while the numbers are stale.
  size_t position_of(const Node* child) const;
  // The child of that name other than `except`, null when none.
  Node* named_child(std::string_view name, const Node* except) const;
  void index_child_name(Node* child);
  void unindex_child_name(const Node* child);
  // Puts this node on the tree's passes it takes part in.
  void enlist();
  // Takes this node and its descendants off the tree's passes, or puts them back on.
  void leave_passes();
  void join_passes();

  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  // What a pass reads of every node it visits, kept beside tree_ and the object's own header, so
  // that a visit mostly touches one cache line.
  PauseMode pause_mode_ = PauseMode::INHERIT;
  CanvasKind canvas_kind_ = CanvasKind::NONE;
  uint8_t enabled_callbacks_ = 0xF;
  uint8_t empty_callbacks_ = 0;
  uint8_t listed_callbacks_ = 0;  // in the tree's lists of these passes
  uint8_t resting_callbacks_ = 0;  // taking part in these passes, but off their lists until woken
  // The pause mode that decides for this node, resolved through its ancestors.
  bool processes_while_paused_ = false;
  bool ready_done_ = false;
  bool queued_for_deletion_ = false;
  uint32_t removals_below_ = 0;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  // Children by name once there are many (a battle layer holds thousands), so that naming
  // and finding a child stay cheap.
  std::unique_ptr<std::unordered_map<std::string, Node*>> child_names_;
  std::vector<std::string> groups_;
  std::vector<std::weak_ptr<PendingResume>> waits_;
  uint32_t depth_ = 0;
  // Orders the parent's children. A removal leaves the later siblings' numbers too high, in
  // order but no longer their places, until a place is asked for: freeing many children of
  // a crowded parent stays cheap.
  mutable uint32_t index_ = 0;
  mutable size_t stale_from_ = kNoStaleChild;
  static constexpr size_t kNoStaleChild = SIZE_MAX;

  std::vector<std::unique_ptr<NodeAttachment>> attachments_;
  // Where the search for a free sibling name goes on, so many same-named children stay cheap.
  uint64_t next_name_suffix_ = 2;
  // Where this node waits among a pass list's newcomers, per pass, so that leaving costs no
  // search: one more than its place, 0 when not waiting.
  std::array<uint32_t, kNodeCallbackCount> pending_slots_{};

 public:
  // After the fields, so that those a pass reads share the object's first cache line.
  Signal<> tree_entered;
  Signal<> ready;
  Signal<> tree_exiting;
  Signal<> tree_exited;
};

// A handle is alive while its node exists and is not queued for deletion.
template <typename T>
bool is_alive(const Ref<T>& ref) {
  const T* node = ref.get();
  return node && !node->is_queued_for_deletion();
}

}  // namespace engine
