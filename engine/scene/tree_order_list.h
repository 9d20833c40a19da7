#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Node;

// Some of a tree's nodes, kept in tree order (parents before children, siblings by index):
// the nodes one of the tree's passes calls, so that a pass costs what it calls.
class TreeOrderList {
 public:
  // Inserting a member or erasing a stranger does nothing.
  void insert(Node* node);
  void erase(Node* node);
  void erase_if(const std::function<bool(Node&)>& drop);
  size_t size() const { return members_.size(); }

  // The members as they stand, kept apart from later changes, so that a pass goes on with
  // the list it started with while callbacks change the tree. Rebuilt only after a change.
  using Snapshot = std::shared_ptr<const std::vector<Ref<Node>>>;
  Snapshot snapshot();

 private:
  std::vector<Node*>::iterator position_of(const Node* node);

  std::vector<Node*> members_;
  Snapshot snapshot_;
};

}  // namespace engine
