/*
 * Drives a frame in a fixed order: due physics steps, one processing pass, timers, deferred calls,
 * queued deletions and last the pending scene change. The node passes go through call_pass, which
 * walks one list per callback; two bit masks on the node tell whether it is listed or resting
 * there, so lists and masks have to change together. Deferred calls, deletions and scene changes
 * requested during a frame are only stored, and take effect when the frame reaches their step.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_library.h"

namespace engine {

namespace {
SceneTree* current_tree = nullptr;
// A stalled frame catches up at most this many physics steps.
constexpr int kMaxStepsPerFrame = 8;
constexpr int kMaxDeferredRounds = 64;
ProfileCounter physics_pass_time("physics_pass");
ProfileCounter physics_hooks_time("physics_hooks");
ProfileCounter process_pass_time("process_pass");
ProfileCounter deferred_time("deferred");

// Builds list number i from the value i, so a callback's enum value is the index of its list.
template <size_t... Pass>
std::array<TreeOrderList, sizeof...(Pass)> pass_lists(std::index_sequence<Pass...>) {
  return {TreeOrderList(Pass)...};
}
}  // namespace

SceneTree::SceneTree()
    : root_(std::make_unique<Node>("root")), passes_(pass_lists(std::make_index_sequence<kNodeCallbackCount>())) {
  root_->set_pause_mode(PauseMode::STOP);
  // Set before the root enters the tree, so code that runs on entering already finds this tree
  // through current().
  current_tree = this;
  root_->propagate_enter_tree(this);
  root_->propagate_ready();
}

SceneTree::~SceneTree() {
  root_->propagate_exit_tree();
  // Reset by hand because members die in reverse order of declaration: left to that, the nodes
  // would outlive the pass lists, groups and queues declared after root_.
  root_.reset();
  if (current_tree == this) current_tree = nullptr;
}

SceneTree* SceneTree::current() { return current_tree; }

void SceneTree::update_listing(Node& node, NodeCallback callback) {
  const uint8_t bit = Node::bit(callback);
  // Resting counts as being in the pass, so a resting node that still takes part is not inserted a
  // second time.
  const bool in_pass = ((node.listed_callbacks_ | node.resting_callbacks_) & bit) != 0;
  if (node.takes_part_in(callback) == in_pass) return;
  if (in_pass) {
    leave_pass(node, callback);
  } else {
    pass_list(callback).insert(&node);
    node.listed_callbacks_ |= bit;
  }
}

void SceneTree::unlist(Node& node) {
  for (size_t i = 0; i < kNodeCallbackCount; ++i) leave_pass(node, static_cast<NodeCallback>(i));
}

void SceneTree::leave_pass(Node& node, NodeCallback callback) {
  const uint8_t bit = Node::bit(callback);
  // A resting node is on no list, nor in any walk's way.
  if (node.listed_callbacks_ & bit) pass_list(callback).erase(&node);
  node.listed_callbacks_ &= static_cast<uint8_t>(~bit);
  // With this bit cleared, a later wake() cannot put back a node that has left the pass.
  node.resting_callbacks_ &= static_cast<uint8_t>(~bit);
}

void SceneTree::rest(Node& node, NodeCallback callback) {
  const uint8_t bit = Node::bit(callback);
  if (!(node.listed_callbacks_ & bit) || !pass_list(callback).rest(&node)) return;
  node.listed_callbacks_ &= static_cast<uint8_t>(~bit);
  node.resting_callbacks_ |= bit;
}

void SceneTree::wake(Node& node, NodeCallback callback) {
  const uint8_t bit = Node::bit(callback);
  if (!(node.resting_callbacks_ & bit)) return;
  node.resting_callbacks_ &= static_cast<uint8_t>(~bit);
  node.listed_callbacks_ |= bit;
  pass_list(callback).wake(&node);
}

template <typename Call>
void SceneTree::call_pass(NodeCallback callback, bool last_first, Call&& call) {
  pass_list(callback).walk(last_first, [&](Node& n) {
    // Returning true skips this node and goes on; only a false from `call` ends the walk.
    if (n.tree_ != this || !n.is_callback_enabled(callback) || !n.can_process()) return true;
    return call(n);
  });
  // Nodes whose class turned out to leave the callback empty leave the list in one sweep.
  const uint8_t bit = Node::bit(callback);
  if (!(empty_found_ & bit)) return;
  empty_found_ &= static_cast<uint8_t>(~bit);
  pass_list(callback).erase_if([bit, callback](Node& n) {
    if (n.takes_part_in(callback)) return false;
    n.listed_callbacks_ &= static_cast<uint8_t>(~bit);
    return true;
  });
}

void SceneTree::advance_frame(double real_delta) {
  physics_accumulator_ += real_delta;
  int steps = 0;
  // The remainder carries over: at 1/60 s a step, a 0.04 s frame runs two steps and keeps about
  // 0.0067 s, and a following 0.01 s frame completes the third. The 1e-9 lets a step run when
  // rounding leaves the sum a hair short.
  while (physics_accumulator_ + 1e-9 >= Engine::kPhysicsStep && steps < kMaxStepsPerFrame) {
    run_physics_step();
    physics_accumulator_ -= Engine::kPhysicsStep;
    ++steps;
  }
  // At the cap the backlog is dropped: a 0.5 s frame runs 8 steps, about 0.133 s, and the rest
  // does not burden later frames.
  if (steps == kMaxStepsPerFrame) physics_accumulator_ = 0.0;
  run_process(real_delta);
  {
    ProfileScope scope(deferred_time);
    // Deferred calls run before deletion, so a node they queue for freeing goes in the same frame.
    flush_deferred();
    delete_queued();
  }
  apply_scene_change();
}

void SceneTree::run_physics_step() {
  const double delta = Engine::kPhysicsStep * Engine::get_time_scale();
  {
    ProfileScope scope(physics_pass_time);
    call_pass(NodeCallback::PHYSICS_PROCESS, false, [delta](Node& n) {
      n._physics_process(delta);
      return true;
    });
  }
  {
    ProfileScope scope(physics_hooks_time);
    run_hooks(physics_hooks_, delta);
  }
  // Counted before the signal, so listeners read a number that includes this step.
  ++physics_frames_;
  physics_frame.emit();
}

void SceneTree::run_process(double real_delta) {
  const double delta = real_delta * Engine::get_time_scale();
  run_hooks(pre_process_hooks_, delta);
  {
    ProfileScope scope(process_pass_time);
    call_pass(NodeCallback::PROCESS, false, [delta](Node& n) {
      n._process(delta);
      return true;
    });
  }
  process_timers(delta);
  ++process_frames_;
  process_frame.emit();
}

void SceneTree::process_timers(double scaled_delta) {
  std::vector<std::shared_ptr<SceneTreeTimer>> due;
  for (const auto& t : timers_) {
    if (paused_ && !t->process_while_paused_) continue;
    t->time_left_ -= scaled_delta;
    if (t->time_left_ <= 0.0) due.push_back(t);
  }
  // Finished timers leave the list before any timeout is emitted, so a listener may create timers
  // without disturbing a loop over timers_; `due` keeps the finished ones alive until they have
  // fired.
  std::erase_if(timers_, [](const auto& t) { return t->time_left_ <= 0.0; });
  for (const auto& t : due) t->timeout.emit();
}

void SceneTree::flush_deferred() {
  for (int round = 0; round < kMaxDeferredRounds && !deferred_.empty(); ++round) {
    std::vector<Deferred> batch;
    // Calls queued while this batch runs land in the emptied deferred_ and form the next round, so
    // the batch never changes under the loop.
    batch.swap(deferred_);
    for (Deferred& d : batch) {
      // A call bound to a node is dropped once that node is gone; an unbound one runs regardless.
      if (!d.bound || d.owner) d.fn();
    }
  }
  if (!deferred_.empty()) print_error("deferred calls keep queueing more; ", deferred_.size(), " left for the next frame");
}

void SceneTree::delete_queued() {
  std::vector<Ref<Node>> batch;
  batch.swap(deletion_queue_);
  for (const Ref<Node>& ref : batch) {
    Node* n = ref.get();
    // The node may be gone already, for example when it was queued twice or freed along with its
    // parent.
    if (!n) continue;
    if (Node* parent = n->get_parent()) {
      // The local takes ownership from the parent, and the node is destroyed at the end of this
      // block.
      std::unique_ptr<Node> owned = parent->remove_child(n);
    } else if (n != root_.get()) {
      print_error("queue_free: ", n->get_name(), " has no parent, so nothing owns it to free");
    }
  }
}

bool SceneTree::change_scene(std::string_view path) {
  if (!SceneLibrary::instance().has_scene(path)) {
    print_error("change_scene: no scene registered under ", std::string(path));
    return false;
  }
  // Each kind of request clears the other, so the last one wins. An unregistered path has returned
  // above, leaving an earlier request in place.
  pending_scene_.reset();
  pending_scene_path_ = std::string(path);
  return true;
}

void SceneTree::change_scene_to(std::unique_ptr<Node> scene) {
  pending_scene_path_.reset();
  pending_scene_ = std::move(scene);
}

void SceneTree::apply_scene_change() {
  std::unique_ptr<Node> scene = std::move(pending_scene_);
  if (pending_scene_path_) {
    scene = SceneLibrary::instance().instance_scene(*pending_scene_path_);
    pending_scene_path_.reset();
  }
  // With no request, or a builder that returned null, the current scene stays.
  if (!scene) return;
  if (Node* old = current_scene_.get(); old && old->get_parent()) {
    // The old scene is removed and destroyed before the new one is added, so the two are never
    // under the root together.
    std::unique_ptr<Node> freed = old->get_parent()->remove_child(old);
  }
  current_scene_ = Ref<Node>(root_->add_child(std::move(scene)));
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, bool process_while_paused) {
  auto timer = std::make_shared<SceneTreeTimer>(seconds, process_while_paused);
  timers_.push_back(timer);
  return timer;
}

void SceneTree::register_group(Node* node, const std::string& group) {
  auto& members = groups_[group];
  // The scan keeps a node from being listed twice, which would make call_group call it twice.
  if (std::find(members.begin(), members.end(), node) == members.end()) members.push_back(node);
}

void SceneTree::unregister_group(Node* node, const std::string& group) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return;
  std::erase(it->second, node);
}

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return {};
  std::vector<Node*> out = it->second;
  // Members are stored in the order they joined; sorting the copy gives tree order and leaves the
  // stored list alone.
  std::sort(out.begin(), out.end(), [](const Node* a, const Node* b) { return Node::precedes_in_tree(*a, *b); });
  return out;
}

void SceneTree::call_group(const std::string& group, const std::function<void(Node&)>& fn) {
  // References are taken up front, so a node freed by an earlier call is skipped, while one that
  // merely leaves the group is still called.
  std::vector<Ref<Node>> members;
  for (Node* n : get_nodes_in_group(group)) members.emplace_back(n);
  for (const Ref<Node>& ref : members) {
    if (Node* n = ref.get()) fn(*n);
  }
}

void SceneTree::push_input(const InputEvent& event) {
  input_handled_ = false;
  call_pass(NodeCallback::INPUT, true, [this, &event](Node& n) {
    n._input(event);
    // Returning false once the event is handled stops the walk, so the remaining nodes do not see
    // it.
    return !input_handled_;
  });
  if (!input_handled_ && gui_input_handler_ && gui_input_handler_(event)) input_handled_ = true;
  if (input_handled_) return;
  call_pass(NodeCallback::UNHANDLED_INPUT, true, [this, &event](Node& n) {
    n._unhandled_input(event);
    return !input_handled_;
  });
}

int SceneTree::add_physics_step_hook(StepHook hook) {
  // Both hook lists draw ids from one counter, so remove_hook can look in both without hitting the
  // wrong hook.
  physics_hooks_.push_back({next_hook_id_, std::move(hook)});
  return next_hook_id_++;
}

int SceneTree::add_pre_process_hook(StepHook hook) {
  pre_process_hooks_.push_back({next_hook_id_, std::move(hook)});
  return next_hook_id_++;
}

void SceneTree::remove_hook(int id) {
  std::erase_if(physics_hooks_, [id](const Hook& h) { return h.id == id; });
  std::erase_if(pre_process_hooks_, [id](const Hook& h) { return h.id == id; });
}

void SceneTree::run_hooks(std::vector<Hook>& hooks, double delta) {
  // Hooks may add or remove hooks while running: the copy still calls a removed one this time, and
  // an added one waits for the next run.
  const std::vector<Hook> copy = hooks;
  for (const Hook& h : copy) h.fn(delta);
}

}  // namespace engine
