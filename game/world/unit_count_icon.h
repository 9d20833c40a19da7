#pragma once

#include "engine/ui/texture_rect.h"

namespace sandtable {

// One picture of a team's rough count.
class UnitCountIcon : public engine::TextureRect {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/UnitCountIcon";
  static void register_scene();

  UnitCountIcon();
  std::string get_class() const override { return "UnitCountIcon"; }
};

}  // namespace sandtable
