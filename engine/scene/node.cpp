/*
 * Implements the tree of nodes: ownership and naming of children, path lookup, groups, and each
 * node's membership in the passes of its SceneTree. Entering a tree sets tree_, depth_ and the
 * resolved pause mode from the parent down, then lists the node on its passes; leaving undoes the
 * listing before tree_ is cleared. Groups, callback switches and pause modes changed outside a
 * tree are only stored, and take effect on entry. Numbers in index_ may run ahead of real places
 * after removals but keep rising along children_, which ordering and position lookups rely on.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/task.h"

namespace engine {

namespace {

// Case-sensitive and anchored at both ends. A star tries every split: "B*t" on "Bat" fails with
// the star empty, then matches once it takes "a".
bool glob_match(std::string_view mask, std::string_view text) {
  if (mask.empty()) return text.empty();
  if (mask[0] == '*') {
    for (size_t i = 0; i <= text.size(); ++i) {
      if (glob_match(mask.substr(1), text.substr(i))) return true;
    }
    return false;
  }
  if (text.empty()) return false;
  if (mask[0] != '?' && mask[0] != text[0]) return false;
  return glob_match(mask.substr(1), text.substr(1));
}

// Which of Node's own callbacks each class keeps, learnt as they are first called, so that
// later nodes of the class never join those passes.
std::unordered_map<std::type_index, uint8_t>& empty_callbacks_by_class() {
  // Shared by the whole process and keyed by the most derived class, so what one node finds spares
  // later nodes of that class.
  static std::unordered_map<std::type_index, uint8_t> by_class;
  return by_class;
}

}  // namespace

Node::Node() : name_("Node") {}
Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  for (auto& weak : waits_) {
    if (auto wait = weak.lock()) wait->cancel();
  }
  // Children go first, last child first, as they would leave the tree.
  while (!children_.empty()) children_.pop_back();
  // attachments_ is declared after children_, so left to member destruction it would go first;
  // clearing it here keeps it until the children are gone.
  attachments_.clear();
}

namespace {
constexpr size_t kIndexedChildCount = 32;
// Numbers may run ahead to twice the child count plus this: with 10 children left, a last number
// above 84 has them renumbered.
constexpr size_t kStaleSlack = 64;
}  // namespace

void Node::set_name(std::string name) {
  if (!parent_) {
    name_ = std::move(name);
    return;
  }
  // The old entry must go while name_ still holds the old name, since the index is searched by it.
  parent_->unindex_child_name(this);
  name_ = parent_->unique_child_name(name, this);
  parent_->index_child_name(this);
}

Node* Node::named_child(std::string_view name, const Node* except) const {
  if (child_names_) {
    const auto it = child_names_->find(std::string(name));
    return it == child_names_->end() || it->second == except ? nullptr : it->second;
  }
  for (const auto& c : children_) {
    if (c.get() != except && c->name_ == name) return c.get();
  }
  return nullptr;
}

void Node::index_child_name(Node* child) {
  // Built once, at 32 children, and then kept even if the count falls; until then named_child()
  // scans the list.
  if (!child_names_ && children_.size() >= kIndexedChildCount) {
    child_names_ = std::make_unique<std::unordered_map<std::string, Node*>>();
    for (const auto& c : children_) child_names_->emplace(c->name_, c.get());
  }
  if (child_names_) child_names_->insert_or_assign(child->name_, child);
}

void Node::unindex_child_name(const Node* child) {
  if (!child_names_) return;
  const auto it = child_names_->find(child->name_);
  if (it != child_names_->end() && it->second == child) child_names_->erase(it);
}

std::string Node::unique_child_name(const std::string& wanted, const Node* for_child) {
  auto taken = [&](const std::string& n) { return named_child(n, for_child) != nullptr; };
  std::string base = wanted.empty() ? "Node" : wanted;
  if (!taken(base)) return base;
  for (;;) {
    // The counter belongs to the parent and is shared by all names: after "Slime2", a second "Bat"
    // becomes "Bat3".
    std::string candidate = base + std::to_string(next_name_suffix_++);
    if (!taken(candidate)) return candidate;
  }
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  if (child->parent_) {
    print_error("add_child: ", child->name_, " already has a parent");
    return nullptr;
  }
  Node* raw = child.get();
  raw->name_ = unique_child_name(raw->name_, raw);
  raw->parent_ = this;
  // One past the last number, not the child count: after removals the numbers may be higher than
  // the places, and they must keep rising.
  raw->index_ = children_.empty() ? 0 : children_.back()->index_ + 1;
  children_.push_back(std::move(child));
  index_child_name(raw);
  if (tree_) {
    raw->propagate_enter_tree(tree_);
    raw->propagate_ready();
  }
  return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  if (!child || child->parent_ != this) return nullptr;
  if (tree_) child->propagate_exit_tree();
  // Exit callbacks may have moved the child: look again.
  if (child->parent_ != this) return nullptr;
  for (Node* n = this; n; n = n->parent_) ++n->removals_below_;
  const size_t position = position_of(child);
  std::unique_ptr<Node> owned = std::move(children_[position]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(position));
  if (position < children_.size()) stale_from_ = std::min(stale_from_, position);
  // Numbers far ahead of places would make position_of search long: renumber now and then.
  if (!children_.empty() && children_.back()->index_ > 2 * children_.size() + kStaleSlack) {
    renumber_children(stale_from_);
  }
  unindex_child_name(child);
  owned->parent_ = nullptr;
  owned->index_ = 0;
  return owned;
}

// No enter or exit callbacks run. A negative to_index counts from the end once the child is lifted
// out: with 4 children, -1 becomes -1 + 3 + 1 = 3, the last place.
void Node::move_child(Node* child, int to_index) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // The moved subtree's place in the passes is taken while the old order still holds.
  if (tree_) child->leave_passes();
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  to_index = std::clamp(to_index < 0 ? to_index + static_cast<int>(children_.size()) + 1 : to_index, 0,
                        static_cast<int>(children_.size()));
  children_.insert(children_.begin() + to_index, std::move(owned));
  renumber_children(0);
  if (tree_) child->join_passes();
}

void Node::renumber_children(size_t from) const {
  for (size_t i = from; i < children_.size(); ++i) children_[i]->index_ = static_cast<uint32_t>(i);
  stale_from_ = kNoStaleChild;
}

// Renumbers only from the first stale place; the numbers before it are still right.
uint32_t Node::index_in_parent() const {
  if (parent_ && parent_->stale_from_ != kNoStaleChild) parent_->renumber_children(parent_->stale_from_);
  return index_;
}

// `child` must be a child of this node, or the walk down would run past the start. With numbers 0,
// 2, 3, 4 after one removal, the child numbered 3 is looked for at place 3 and found at 2.
size_t Node::position_of(const Node* child) const {
  // Stale numbers are never below places: removals only move later children down.
  size_t i = std::min<size_t>(child->index_, children_.size() - 1);
  while (children_[i].get() != child) --i;
  return i;
}

Node* Node::get_child(int index) const {
  if (index < 0) index += get_child_count();
  return (index >= 0 && index < get_child_count()) ? children_[static_cast<size_t>(index)].get() : nullptr;
}

std::vector<Node*> Node::get_children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

int Node::get_index() const { return parent_ ? static_cast<int>(index_in_parent()) : -1; }

Node* Node::child_by_name(std::string_view name) const { return named_child(name, nullptr); }

// An empty path gives this node, empty and "." parts are skipped, and ".." above the root gives
// null. An absolute path needs the node to be in a tree and must begin with the root's name.
Node* Node::get_node(std::string_view path) const {
  const Node* current = this;
  if (!path.empty() && path[0] == '/') {
    if (!tree_) return nullptr;
    current = tree_->get_root();
    path.remove_prefix(1);
    // The root itself is named in an absolute path.
    const size_t slash = path.find('/');
    if (path.substr(0, slash) != current->name_) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  while (current && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    current = part == ".." ? current->parent_ : current->child_by_name(part);
  }
  return const_cast<Node*>(current);
}

Node* Node::find_node(std::string_view mask, bool recursive) const {
  for (const auto& c : children_) {
    if (glob_match(mask, c->name_)) return c.get();
    if (recursive) {
      if (Node* found = c->find_node(mask, true)) return found;
    }
  }
  return nullptr;
}

bool Node::is_ancestor_of(const Node* other) const {
  for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

// Lifts the deeper node to the other's depth, then climbs both until they are siblings. depth_ is
// set on entering a tree, so it means nothing for nodes that never entered one.
bool Node::precedes_in_tree(const Node& a, const Node& b) {
  const Node* x = &a;
  const Node* y = &b;
  while (x->depth_ > y->depth_) x = x->parent_;
  while (y->depth_ > x->depth_) y = y->parent_;
  // They meet here when one is an ancestor of the other, or when both are the same node; a node
  // does not precede itself.
  if (x == y) return a.depth_ < b.depth_;
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  // Stale numbers keep the siblings' order.
  return x->index_ < y->index_;
}

std::string Node::get_path() const {
  // Only a path inside a tree gets the leading slash that get_node() takes as absolute.
  if (!parent_) return tree_ ? "/" + name_ : name_;
  return parent_->get_path() + "/" + name_;
}

void Node::add_to_group(const std::string& group) {
  if (is_in_group(group)) return;
  groups_.push_back(group);
  if (tree_) tree_->register_group(this, group);
}

void Node::remove_from_group(const std::string& group) {
  auto it = std::find(groups_.begin(), groups_.end(), group);
  if (it == groups_.end()) return;
  groups_.erase(it);
  if (tree_) tree_->unregister_group(this, group);
}

bool Node::is_in_group(const std::string& group) const {
  return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::_process(double) { found_empty(NodeCallback::PROCESS); }
void Node::_physics_process(double) { found_empty(NodeCallback::PHYSICS_PROCESS); }
void Node::_input(const InputEvent&) { found_empty(NodeCallback::INPUT); }
void Node::_unhandled_input(const InputEvent&) { found_empty(NodeCallback::UNHANDLED_INPUT); }

void Node::found_empty(NodeCallback callback) {
  empty_callbacks_ |= bit(callback);
  empty_callbacks_by_class()[std::type_index(typeid(*this))] |= bit(callback);
  if (tree_) tree_->note_empty_callback(callback);
}

void Node::rest_from_pass(NodeCallback callback) {
  if (tree_) tree_->rest(*this, callback);
}

void Node::wake_on_pass(NodeCallback callback) {
  if (tree_) tree_->wake(*this, callback);
}

void Node::set_callback(NodeCallback callback, bool enabled) {
  enabled_callbacks_ = enabled ? (enabled_callbacks_ | bit(callback)) : (enabled_callbacks_ & ~bit(callback));
  if (tree_) tree_->update_listing(*this, callback);
}

void Node::set_pause_mode(PauseMode mode) {
  pause_mode_ = mode;
  if (tree_) spread_pause_mode();
}

// Reads the parent's resolved flag, so the parent must be resolved first. A root that inherits
// does not process while paused.
void Node::resolve_pause_mode() {
  processes_while_paused_ = pause_mode_ == PauseMode::INHERIT ? (parent_ && parent_->processes_while_paused_)
                                                               : pause_mode_ == PauseMode::PROCESS;
}

void Node::spread_pause_mode() {
  resolve_pause_mode();
  for (const auto& c : children_) {
    // A child with a mode of its own decides for itself and its heirs, so the walk stops there.
    if (c->pause_mode_ == PauseMode::INHERIT) c->spread_pause_mode();
  }
}

bool Node::can_process() const { return !tree_ || !tree_->is_paused() || processes_while_paused_; }

void Node::enlist() {
  // What the class is known to leave empty is merged in before listing, so takes_part_in() already
  // answers for it when the lists are updated.
  const auto known = empty_callbacks_by_class().find(std::type_index(typeid(*this)));
  if (known != empty_callbacks_by_class().end()) empty_callbacks_ |= known->second;
  for (size_t i = 0; i < kNodeCallbackCount; ++i) tree_->update_listing(*this, static_cast<NodeCallback>(i));
}

void Node::join_passes() {
  enlist();
  for (const auto& c : children_) c->join_passes();
}

void Node::leave_passes() {
  for (const auto& c : children_) c->leave_passes();
  tree_->unlist(*this);
}

void Node::queue_free() {
  if (queued_for_deletion_) return;
  queued_for_deletion_ = true;
  // A node outside a tree falls back on SceneTree::current(); with no tree at all only the flag is
  // set.
  if (SceneTree* tree = tree_ ? tree_ : SceneTree::current()) tree->queue_for_deletion(this);
}

void Node::call_deferred(std::function<void()> fn) {
  if (SceneTree* tree = tree_ ? tree_ : SceneTree::current()) tree->queue_deferred(this, std::move(fn));
}

void Node::track_wait(const std::shared_ptr<PendingResume>& wait) {
  // Dropping expired waits here keeps the list from growing on a node that waits again and again.
  std::erase_if(waits_, [](const std::weak_ptr<PendingResume>& w) { return w.expired(); });
  waits_.push_back(wait);
}

void Node::propagate_enter_tree(SceneTree* tree) {
  tree_ = tree;
  depth_ = parent_ ? parent_->depth_ + 1 : 0;
  resolve_pause_mode();
  enlist();
  for (const auto& g : groups_) tree->register_group(this, g);
  placed_in_tree();
  _enter_tree();
  tree_entered.emit();
  // Indexing, because enter callbacks may add children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter_tree(tree);
}

void Node::propagate_ready() {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
  // ready_done_ outlives removal, so a node put back in a tree is not readied again. A child's
  // _ready() may have taken this node out, hence the check on tree_.
  if (!ready_done_ && tree_) {
    ready_done_ = true;
    _ready();
    ready.emit();
  }
}

void Node::propagate_exit_tree() {
  for (size_t i = children_.size(); i-- > 0;) {
    // A callback may have removed children meanwhile, so the place is checked again.
    if (i < children_.size()) children_[i]->propagate_exit_tree();
  }
  tree_exiting.emit();
  _exit_tree();
  // tree_ is still set for tree_exiting and _exit_tree(). groups_ itself is kept, so a later entry
  // registers the node again.
  for (const auto& g : groups_) tree_->unregister_group(this, g);
  tree_->unlist(*this);
  tree_ = nullptr;
  tree_exited.emit();
}

}  // namespace engine
