#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Scenes are built in code: each path names a builder that makes a fresh node tree.
class SceneLibrary {
 public:
  using Builder = std::function<std::unique_ptr<Node>()>;

  static SceneLibrary& instance();

  void register_scene(std::string path, Builder builder);
  bool has_scene(std::string_view path) const;
  // Null, with an error print, for a path nobody registered.
  std::unique_ptr<Node> instance_scene(std::string_view path) const;
  std::vector<std::string> paths() const;
  // The paths instanced at least once, in registration order.
  std::vector<std::string> instanced_paths() const;

 private:
  struct Entry {
    std::string path;
    Builder builder;
    mutable bool instanced = false;
  };
  std::vector<Entry> builders_;
};

inline std::unique_ptr<Node> instance_scene(std::string_view path) {
  return SceneLibrary::instance().instance_scene(path);
}

template <typename T>
std::unique_ptr<T> instance_scene_as(std::string_view path) {
  std::unique_ptr<Node> node = instance_scene(path);
  if (dynamic_cast<T*>(node.get())) return std::unique_ptr<T>(static_cast<T*>(node.release()));
  return nullptr;
}

}  // namespace engine
