#include "engine/scene/tree_order_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

namespace {
bool before(const Node* a, const Node* b) { return Node::precedes_in_tree(*a, *b); }
constexpr uint32_t kNotWaiting = 0;
}  // namespace

uint32_t& TreeOrderList::pending_slot(Node& node) const { return node.pending_slots_[pass_]; }

void TreeOrderList::insert(Node* node) {
  pending_.push_back(node);
  pending_slot(*node) = static_cast<uint32_t>(pending_.size());
  ++pending_count_;
}

TreeOrderList::Walk::Walk(TreeOrderList& list, bool reversed) : list(list), reversed(reversed) {
  list.walks_.push_back(this);
}

TreeOrderList::Walk::~Walk() {
  list.walks_.pop_back();
  if (list.walks_.empty() && !list.left_during_walk_.empty()) forget(list.left_during_walk_);
}

bool TreeOrderList::Walk::comes_first(const Node* a, const Node* b) const {
  return reversed ? before(b, a) : before(a, b);
}

void TreeOrderList::note_left(const Node* node) {
  if (!walks_.empty()) left_during_walk_.insert(node);
}

void TreeOrderList::erase(Node* node) {
  note_left(node);
  take_off(node);
}

void TreeOrderList::take_off(Node* node) {
  uint32_t& slot = pending_slot(*node);
  if (slot != kNotWaiting) {
    pending_[slot - 1] = nullptr;
    slot = kNotWaiting;
    --pending_count_;
    return;
  }
  leaving_.add(node);
}

void TreeOrderList::erase_if(const std::function<bool(Node&)>& drop) {
  sweep_leaving();
  auto leaves = [this, &drop](Node* n) {
    if (!drop(*n)) return false;
    note_left(n);
    return true;
  };
  for (Node*& n : pending_) {
    if (!n || !leaves(n)) continue;
    pending_slot(*n) = kNotWaiting;
    n = nullptr;
    --pending_count_;
  }
  if (std::erase_if(members_, leaves) > 0) snapshot_.reset();
}

bool TreeOrderList::rest(Node* node) {
  // Inside a nested walk the outer one may not have reached the node yet.
  if (walks_.size() != 1 || walks_.back()->at != node) return false;
  take_off(node);
  return true;
}

void TreeOrderList::wake(Node* node) {
  // A node that left during a walk joins again as a newcomer, not by waking: it is not here.
  insert(node);
  for (Walk* walk : walks_) {
    if (walk->at && !walk->comes_first(walk->at, node)) continue;
    // Few wake ahead of a walk at once; the next to visit stays last.
    auto& woken = walk->woken;
    const auto place = std::upper_bound(woken.begin(), woken.end(), node,
                                        [walk](const Node* a, const Node* b) { return walk->comes_first(b, a); });
    woken.insert(place, node);
  }
}

void TreeOrderList::LeavingSet::seal() {
  std::sort(addresses_.begin(), addresses_.end());
  filter_.fill(0);
  for (const Node* node : addresses_) {
    const size_t bit = filter_bit(node);
    filter_[bit / 64] |= uint64_t{1} << (bit % 64);
  }
}

bool TreeOrderList::LeavingSet::contains(const Node* node) const {
  const size_t bit = filter_bit(node);
  if (!(filter_[bit / 64] & (uint64_t{1} << (bit % 64)))) return false;
  return std::binary_search(addresses_.begin(), addresses_.end(), node);
}

void TreeOrderList::LeavingSet::clear() { addresses_.clear(); }

size_t TreeOrderList::LeavingSet::filter_bit(const Node* node) {
  // Nodes lie far apart: the low bits say little, a multiply spreads the rest.
  const auto address = reinterpret_cast<uintptr_t>(node) >> 4;
  return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 56) % kFilterBits;
}

void TreeOrderList::sweep_leaving() {
  if (leaving_.empty()) return;
  // A node that left and joined again (or a new node at a freed one's address) is pending:
  // its old place goes, and it takes its place anew.
  leaving_.seal();
  std::erase_if(members_, [this](const Node* n) { return leaving_.contains(n); });
  leaving_.clear();
  snapshot_.reset();
}

void TreeOrderList::merge_pending() {
  if (pending_count_ == 0) {
    pending_.clear();
    return;
  }
  std::vector<Node*> joining;
  joining.reserve(pending_count_);
  for (Node* node : pending_) {
    if (!node) continue;
    pending_slot(*node) = kNotWaiting;
    joining.push_back(node);
  }
  pending_.clear();
  pending_count_ = 0;
  std::sort(joining.begin(), joining.end(), before);
  // Each newcomer finds its place by a binary search, so that a few joining a long list cost
  // a few searches and one copy rather than a comparison per member.
  std::vector<Node*> merged;
  merged.reserve(members_.size() + joining.size());
  auto from = members_.begin();
  for (Node* node : joining) {
    const auto at = std::lower_bound(from, members_.end(), node, before);
    merged.insert(merged.end(), from, at);
    merged.push_back(node);
    from = at;
  }
  merged.insert(merged.end(), from, members_.end());
  members_ = std::move(merged);
  snapshot_.reset();
}

TreeOrderList::Snapshot TreeOrderList::snapshot() {
  sweep_leaving();
  merge_pending();
  if (!snapshot_) snapshot_ = std::make_shared<const std::vector<Node*>>(members_);
  return snapshot_;
}

}  // namespace engine
