#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace sandtable {

// One annex slot on the annex screen: used or free.
class BuildNumIcon : public engine::Sprite {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/menu/BuildNumIcon";
  static void register_scene();

  BuildNumIcon();
  std::string get_class() const override { return "BuildNumIcon"; }

  // A BUILD_NUM_ICON_TYPE_ENUM value; any other leaves the picture as it is.
  void init_data(int64_t icon_type);
};

}  // namespace sandtable
