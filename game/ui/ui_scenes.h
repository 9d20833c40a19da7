#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_library.h"

namespace sandtable {

// Enters every shared widget scene, and the message item, into the scene library; once.
void register_ui_scenes();

// A widget that is its own scene: the class builds its children.
template <typename T>
void register_widget(const std::string& path) {
  engine::SceneLibrary::instance().register_scene(path, [] { return std::make_unique<T>(); });
}

}  // namespace sandtable
