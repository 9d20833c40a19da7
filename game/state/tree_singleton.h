#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace sandtable {

// A node that lives for the whole run beside the scenes. Start-up adds it to the root of
// the tree; a use before that (or with no tree at all, as in tests of plain state) makes
// one, in the current tree when there is one.
template <typename T>
class TreeSingleton {
 public:
  static T& instance() {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (T* live = live_.get(); live && live->get_tree() == tree) return *live;
    return install(tree);
  }

  // Puts a fresh node under the tree's root (or keeps it off-tree without a tree).
  static T& install(engine::SceneTree* tree) {
    auto node = std::make_unique<T>();
    T* raw = node.get();
    if (tree) {
      detached_.reset();
      tree->get_root()->add_child(std::move(node));
    } else {
      detached_ = std::move(node);
    }
    live_ = raw;
    return *raw;
  }

 private:
  static inline engine::Ref<T> live_;
  static inline std::unique_ptr<T> detached_;
};

}  // namespace sandtable
