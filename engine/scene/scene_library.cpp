/*
 * Keeps one process-wide table of scene paths and their builders in a vector that is searched
 * front to back, so registration order is also the order in which paths are listed.
 */
#include "engine/scene/scene_library.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

SceneLibrary& SceneLibrary::instance() {
  static SceneLibrary library;
  return library;
}

void SceneLibrary::register_scene(std::string path, Builder builder) {
  for (Entry& entry : builders_) {
    // A path registered again gets the new builder in its old place and keeps its instanced mark.
    if (entry.path == path) {
      entry.builder = std::move(builder);
      return;
    }
  }
  builders_.push_back({std::move(path), std::move(builder)});
}

bool SceneLibrary::has_scene(std::string_view path) const {
  return std::any_of(builders_.begin(), builders_.end(), [path](const Entry& e) { return e.path == path; });
}

std::unique_ptr<Node> SceneLibrary::instance_scene(std::string_view path) const {
  for (const Entry& entry : builders_) {
    if (entry.path == path) {
      // Set before the builder runs, so a path counts as instanced even if its builder returns
      // null.
      entry.instanced = true;
      return entry.builder();
    }
  }
  print_error("无法实例化场景, 未注册的路径: ", std::string(path));
  return nullptr;
}

std::vector<std::string> SceneLibrary::paths() const {
  std::vector<std::string> out;
  for (const Entry& e : builders_) out.push_back(e.path);
  return out;
}

std::vector<std::string> SceneLibrary::instanced_paths() const {
  std::vector<std::string> out;
  for (const Entry& e : builders_) {
    if (e.instanced) out.push_back(e.path);
  }
  return out;
}

}  // namespace engine
