#include "engine/scene/tree_order_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

namespace {
bool before(const Node* a, const Node* b) { return Node::precedes_in_tree(*a, *b); }
}  // namespace

void TreeOrderList::insert(Node* node) { pending_.insert(node); }

void TreeOrderList::erase(Node* node) {
  if (walks_ > 0) left_during_walk_.insert(node);
  if (pending_.erase(node) > 0) return;
  leaving_.insert(node);
}

void TreeOrderList::erase_if(const std::function<bool(Node&)>& drop) {
  sweep_leaving();
  auto leaves = [this, &drop](Node* n) {
    if (!drop(*n)) return false;
    if (walks_ > 0) left_during_walk_.insert(n);
    return true;
  };
  std::erase_if(pending_, leaves);
  if (std::erase_if(members_, leaves) > 0) snapshot_.reset();
}

void TreeOrderList::sweep_leaving() {
  if (leaving_.empty()) return;
  // A node that left and joined again (or a new node at a freed one's address) is pending:
  // its old place goes, and it takes its place anew.
  std::erase_if(members_, [this](const Node* n) { return leaving_.contains(n); });
  forget(leaving_);
  snapshot_.reset();
}

void TreeOrderList::merge_pending() {
  if (pending_.empty()) return;
  std::vector<Node*> joining(pending_.begin(), pending_.end());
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
  forget(pending_);
  snapshot_.reset();
}

TreeOrderList::Snapshot TreeOrderList::snapshot() {
  sweep_leaving();
  merge_pending();
  if (!snapshot_) snapshot_ = std::make_shared<const std::vector<Node*>>(members_);
  return snapshot_;
}

}  // namespace engine
