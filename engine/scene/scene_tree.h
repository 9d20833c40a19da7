#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/tree_order_list.h"

namespace engine {

// A one-shot timer owned by the tree; keep the handle only to wait on it.
class SceneTreeTimer : public Object {
 public:
  SceneTreeTimer(double seconds, bool process_while_paused)
      : time_left_(seconds), process_while_paused_(process_while_paused) {}
  std::string get_class() const override { return "SceneTreeTimer"; }
  double get_time_left() const { return time_left_; }
  void set_time_left(double seconds) { time_left_ = seconds; }

  Signal<> timeout;

 private:
  friend class SceneTree;
  double time_left_;
  bool process_while_paused_;
};

// Owns the root and runs frames: input, fixed physics steps, processing, timers, deferred
// calls, then the deletion of queued nodes. Drawing is left to the caller. Each pass walks a
// list of the nodes that take part in it, kept in tree order, not the whole tree.
class SceneTree {
 public:
  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  // The tree of this run; null before one exists.
  static SceneTree* current();

  Node* get_root() const { return root_.get(); }

  // The scene the game shows, made current by change_scene; null before the first change.
  Node* get_current_scene() const { return current_scene_.get(); }
  // At the end of this frame the current scene is freed and a fresh instance of the scene
  // registered under `path` goes under the root as the current one; the root's other
  // children (what start-up put there for the whole run) stay. The last call of a frame
  // wins. False, changing nothing, for a path nobody registered.
  bool change_scene(std::string_view path);
  // The same with a scene already made, for a caller that sets it up before it enters the tree.
  void change_scene_to(std::unique_ptr<Node> scene);

  void set_pause(bool paused) { paused_ = paused; }
  bool is_paused() const { return paused_; }

  // One frame of `real_delta` seconds: as many 60 Hz physics steps as have come due, then
  // one processing pass. The time scale shortens the deltas, not the number of steps.
  void advance_frame(double real_delta);
  // The parts of a frame, for a caller that drives them itself.
  void run_physics_step();
  void run_process(double real_delta);
  void flush_deferred();
  void delete_queued();

  // How many nodes a pass walks: those that take part in it, paused or not, but not resting.
  size_t get_pass_node_count(NodeCallback callback) const { return passes_[static_cast<size_t>(callback)].size(); }

  uint64_t get_frame() const { return process_frames_; }
  uint64_t get_physics_frame() const { return physics_frames_; }

  std::shared_ptr<SceneTreeTimer> create_timer(double seconds, bool process_while_paused = true);

  std::vector<Node*> get_nodes_in_group(const std::string& group);
  void call_group(const std::string& group, const std::function<void(Node&)>& fn);
  template <typename T>
  void call_group_as(const std::string& group, const std::function<void(T&)>& fn) {
    call_group(group, [&fn](Node& n) {
      if (T* t = dynamic_cast<T*>(&n)) fn(*t);
    });
  }

  // Input goes to nodes' _input (last in tree order first), then to the UI handler, then
  // to _unhandled_input, until something marks it handled.
  void push_input(const InputEvent& event);
  void set_input_as_handled() { input_handled_ = true; }
  bool is_input_handled() const { return input_handled_; }
  using InputHandler = std::function<bool(const InputEvent&)>;
  void set_gui_input_handler(InputHandler handler) { gui_input_handler_ = std::move(handler); }

  // Work of engine services (physics spaces, layout) hooked into the frame.
  using StepHook = std::function<void(double delta)>;
  int add_physics_step_hook(StepHook hook);
  int add_pre_process_hook(StepHook hook);
  void remove_hook(int id);

  void call_deferred(std::function<void()> fn) { deferred_.push_back({Ref<Node>(), false, std::move(fn)}); }

  void quit() { quit_requested_ = true; }
  bool is_quit_requested() const { return quit_requested_; }

  Signal<> process_frame;
  Signal<> physics_frame;

 private:
  friend class Node;
  struct Deferred {
    Ref<Node> owner;
    bool bound;
    std::function<void()> fn;
  };
  struct Hook {
    int id;
    StepHook fn;
  };

  // Puts the node on the pass's list or takes it off, as it now takes part or not.
  void update_listing(Node& node, NodeCallback callback);
  void unlist(Node& node);
  void leave_pass(Node& node, NodeCallback callback);
  // A node being visited by the pass's only walk under way leaves the list, still taking
  // part; wake() puts it back (see TreeOrderList::rest and wake).
  void rest(Node& node, NodeCallback callback);
  void wake(Node& node, NodeCallback callback);
  // A node found its class's callback empty: the pass drops such nodes when it ends.
  void note_empty_callback(NodeCallback callback) { empty_found_ |= Node::bit(callback); }
  TreeOrderList& pass_list(NodeCallback callback) { return passes_[static_cast<size_t>(callback)]; }
  // Calls `call` for each node of the pass that can process now, until it returns false.
  template <typename Call>
  void call_pass(NodeCallback callback, bool last_first, Call&& call);
  void queue_for_deletion(Node* node) { deletion_queue_.emplace_back(node); }
  void queue_deferred(Node* owner, std::function<void()> fn) { deferred_.push_back({Ref<Node>(owner), true, std::move(fn)}); }
  void register_group(Node* node, const std::string& group);
  void unregister_group(Node* node, const std::string& group);
  void process_timers(double scaled_delta);
  void apply_scene_change();
  static void run_hooks(std::vector<Hook>& hooks, double delta);

  std::unique_ptr<Node> root_;
  bool paused_ = false;
  bool input_handled_ = false;
  bool quit_requested_ = false;
  double physics_accumulator_ = 0.0;
  uint64_t process_frames_ = 0;
  uint64_t physics_frames_ = 0;
  std::array<TreeOrderList, kNodeCallbackCount> passes_;
  uint8_t empty_found_ = 0;  // callbacks for which some node has noted an empty one
  std::unordered_map<std::string, std::vector<Node*>> groups_;
  std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
  std::vector<Deferred> deferred_;
  std::vector<Ref<Node>> deletion_queue_;
  Ref<Node> current_scene_;
  std::optional<std::string> pending_scene_path_;
  std::unique_ptr<Node> pending_scene_;
  std::vector<Hook> physics_hooks_;
  std::vector<Hook> pre_process_hooks_;
  int next_hook_id_ = 1;
  InputHandler gui_input_handler_;
};

}  // namespace engine
