#include <gtest/gtest.h>

#include "engine/platform/resource_files.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "game/start_up_preparation.h"

namespace {

// The set the build drew: every scene of the library finds each of its pictures there.
TEST(ArtgenBuiltSet, EveryScenePictureLoadsFromTheBuildsResourceFolder) {
  engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
  engine::TextureCache::instance().clear();
  sandtable::StartUpPreparation::register_scenes();
  for (const std::string& scene : engine::SceneLibrary::instance().paths()) engine::instance_scene(scene);
  const std::vector<std::string> requested = engine::TextureCache::instance().requested_paths();
  ASSERT_FALSE(requested.empty());
  for (const std::string& path : requested) {
    const auto texture = engine::load_texture(path);
    EXPECT_FALSE(engine::TextureCache::instance().is_placeholder(*texture)) << path;
  }
}

}  // namespace
