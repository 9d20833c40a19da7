/*
 * Shows one of two pictures for an annex slot, chosen by an integer status. The scene library
 * creates the icon through the registered factory; the constructor sets just the name, so the
 * picture waits for init_data.
 */
#include "game/world/build_num_icon.h"

#include "engine/scene/scene_library.h"
#include "game/state/common_utils.h"
#include "game/world/build_constants.h"

namespace sandtable {

void BuildNumIcon::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BuildNumIcon>(); });
}

BuildNumIcon::BuildNumIcon() { set_name("BuildNumIcon"); }

void BuildNumIcon::init_data(int64_t icon_type) {
  switch (icon_type) {
    case BuildConstants::BUILD_NUM_ICON_TYPE_ENUM::ACTIVE:
      CommonUtils::update_texture(*this, "resource/ws/icon/build_num_active.png");
      break;
    case BuildConstants::BUILD_NUM_ICON_TYPE_ENUM::USED:
      CommonUtils::update_texture(*this, "resource/ws/icon/build_num_used.png");
      break;
    default:
      break;
  }
}

}  // namespace sandtable
