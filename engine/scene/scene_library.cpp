#include "engine/scene/scene_library.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

SceneLibrary& SceneLibrary::instance() {
  static SceneLibrary library;
  return library;
}

void SceneLibrary::register_scene(std::string path, Builder builder) {
  for (auto& [p, b] : builders_) {
    if (p == path) {
      b = std::move(builder);
      return;
    }
  }
  builders_.emplace_back(std::move(path), std::move(builder));
}

bool SceneLibrary::has_scene(std::string_view path) const {
  return std::any_of(builders_.begin(), builders_.end(), [path](const auto& e) { return e.first == path; });
}

std::unique_ptr<Node> SceneLibrary::instance_scene(std::string_view path) const {
  for (const auto& [p, builder] : builders_) {
    if (p == path) return builder();
  }
  print_error("无法实例化场景, 未注册的路径: ", std::string(path));
  return nullptr;
}

std::vector<std::string> SceneLibrary::paths() const {
  std::vector<std::string> out;
  for (const auto& e : builders_) out.push_back(e.first);
  return out;
}

}  // namespace engine
