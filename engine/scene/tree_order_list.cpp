#include "engine/scene/tree_order_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

namespace {
bool before(const Node* a, const Node* b) { return Node::precedes_in_tree(*a, *b); }
}  // namespace

std::vector<Node*>::iterator TreeOrderList::position_of(const Node* node) {
  return std::lower_bound(members_.begin(), members_.end(), node, before);
}

void TreeOrderList::insert(Node* node) {
  const auto at = position_of(node);
  if (at != members_.end() && *at == node) return;
  members_.insert(at, node);
  snapshot_.reset();
}

void TreeOrderList::erase(Node* node) {
  const auto at = position_of(node);
  if (at == members_.end() || *at != node) return;
  members_.erase(at);
  snapshot_.reset();
}

void TreeOrderList::erase_if(const std::function<bool(Node&)>& drop) {
  if (std::erase_if(members_, [&drop](Node* n) { return drop(*n); }) > 0) snapshot_.reset();
}

TreeOrderList::Snapshot TreeOrderList::snapshot() {
  if (!snapshot_) snapshot_ = std::make_shared<const std::vector<Ref<Node>>>(members_.begin(), members_.end());
  return snapshot_;
}

}  // namespace engine
