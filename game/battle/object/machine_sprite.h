#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace sandtable {

// One picture of a siege machine, placed on its parent.
inline engine::Sprite* add_machine_sprite(engine::Node& parent, const char* name, const std::string& path,
                                          engine::Vector2 at) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  sprite->set_texture_path(path);
  sprite->set_position(at);
  return sprite;
}

}  // namespace sandtable
