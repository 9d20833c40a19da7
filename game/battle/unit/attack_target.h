#pragma once

#include "engine/core/object.h"
#include "engine/render/node2d.h"
#include "game/unit/bs_team_unit_node.h"

namespace sandtable {

// The node a unit aims at, and that node as a living body, found once when it is set. Whether
// the target still lives is asked several times a step by every unit, and the cross-cast from
// a node to its body costs more than the rest of that question.
class AttackTarget {
 public:
  AttackTarget& operator=(engine::Node2D* node) {
    if (node == node_.get()) return *this;
    node_ = node;
    body_ = dynamic_cast<const BiologyNode*>(node);
    return *this;
  }
  template <typename T>
  AttackTarget& operator=(const engine::Ref<T>& node) {
    return *this = static_cast<engine::Node2D*>(node.get());
  }
  void reset() {
    node_.reset();
    body_ = nullptr;
  }

  engine::Node2D* get() const { return node_.get(); }
  engine::Node2D* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const engine::Ref<engine::Node2D>& ref() const { return node_; }
  // The target as a body while it is in memory; null when it is gone or is no body.
  const BiologyNode* body() const { return get() ? body_ : nullptr; }

 private:
  engine::Ref<engine::Node2D> node_;
  const BiologyNode* body_ = nullptr;
};

}  // namespace sandtable
