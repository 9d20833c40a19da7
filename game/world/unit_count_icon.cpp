/*
 * Registers a factory for this icon under its scene path and builds it in code as a picture at
 * least 12 by 12, scaled whole and centred.
 */
#include "game/world/unit_count_icon.h"

#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"

namespace sandtable {

void UnitCountIcon::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<UnitCountIcon>(); });
}

UnitCountIcon::UnitCountIcon() {
  set_name("UnitCountIcon");
  set_texture(engine::load_texture("resource/ws/icon/unit_count_icon.png"));
  set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
  set_expand(true);
  set_custom_minimum_size({12, 12});
}

}  // namespace sandtable
