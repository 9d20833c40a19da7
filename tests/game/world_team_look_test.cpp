#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using test_support::kInfantry;

class WorldTeamLookTest : public test_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    start_world();
  }

  // Pictures are missing in test runs, so a layer's picture is told by what the cache was asked.
  static bool was_requested(const std::string& path) {
    const std::vector<std::string> paths = engine::TextureCache::instance().requested_paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }
};

// A team shows its leader as a whole figure: a leader whose record carries no body or hair (a
// soldier kind's row has none) wears the default ones under its armour, as the player's team does.
TEST_F(WorldTeamLookTest, ALeaderWithoutBodyOrHairWearsTheDefaultOnes) {
  engine::TextureCache::instance().clear();
  ASSERT_NE(add_army(soldiers(kInfantry, 3)), nullptr);
  EXPECT_TRUE(was_requested("resource/human/skin/body/body_0001.png"));
  EXPECT_TRUE(was_requested("resource/human/skin/hair/hair_0001.png"));
}

}  // namespace
}  // namespace sandtable
