/*
 * Draws frames of the game world and checks the colours of single pixels and small areas in them.
 * SetUp fills a temporary resource folder with one-colour PNGs, so a pixel that differs from the
 * tile or bar colour was painted by something else, such as a figure or text. Both tests enter the
 * world, run frames, take a picture with shoot() and compare it with rgb() of the two constants.
 * The files must exist and the shared texture cache must be empty before the world is entered.
 */
#include <gtest/gtest.h>

#include "../engine/render_test_support.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/texture.h"
#include "game/world/bottom_mid_button_list.h"
#include "game/world/world_map_background.h"
#include "main_world_fixture.h"

namespace sandtable {
namespace {

namespace fs = std::filesystem;
using render_test::Rgb;

constexpr engine::Color kTileColor(0.25f, 0.55f, 0.25f);
constexpr engine::Color kBarColor(0.1f, 0.1f, 0.3f);

// The start of a new game drawn with plain pictures of known colours in place of the art.
class WorldScreenshotTest : public test_support::MainWorldTest {
 protected:
  void SetUp() override {
    MainWorldTest::SetUp();
    root_ = fs::temp_directory_path() / ("sandtable_world_shot_" + std::to_string(::getpid()));
    // The process id keeps parallel processes apart, but tests within one process get the same
    // folder name, so leftovers are wiped before use.
    fs::remove_all(root_);
    engine::Resources::set_root(root_);
    // The cache is a singleton that outlives a test; a picture kept from earlier under the same
    // relative path could be drawn instead of the new file.
    engine::TextureCache::instance().clear();
    for (int column = 0; column < WorldMapBackground::TILE_COLUMNS; ++column) {
      for (int row = 0; row < WorldMapBackground::TILE_ROWS; ++row) write_png(WorldMapBackground::tile_path(column, row), 8, 8, kTileColor);
    }
    write_png(BottomMidButtonList::PICTURE, 8, 8, kBarColor);
  }

  void TearDown() override {
    // The world goes first, then the cached textures, and the files last.
    MainWorldTest::TearDown();
    engine::TextureCache::instance().clear();
    fs::remove_all(root_);
  }

  // A failed ASSERT returns from this helper alone: SetUp goes on to the next picture with the
  // failure recorded.
  void write_png(const std::string& relative, int width, int height, engine::Color color) {
    const auto texture = engine::Texture::filled(width, height, color, relative);
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(texture->surface(), file.c_str()), 0) << IMG_GetError();
  }

  render_test::Surface shoot() { return render_test::draw_frame(*tree_, renderer_); }

  // Pixels of the area whose colour is not `background`.
  static int drawn_in(const SDL_Surface& shot, const engine::Rect2& area, Rgb background) {
    // Bounds are cut to whole pixels and the far edge is left out: x = 10.6 with width 60 covers
    // 10 to 69. The match is exact, so a slightly blended pixel counts as drawn.
    int count = 0;
    for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.position.y + area.size.y); ++y) {
      for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.position.x + area.size.x); ++x) {
        count += !(render_test::pixel(shot, x, y) == background);
      }
    }
    return count;
  }

  // Adding 0.5 rounds to the nearest step: for kTileColor green, 0.55 * 255 + 0.5 = 140.75 becomes
  // 140, giving {64, 140, 64}.
  static Rgb rgb(engine::Color c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }
  static int brightness(Rgb c) { return c.r + c.g + c.b; }

  fs::path root_;
  engine::CanvasRenderer renderer_;
};

TEST_F(WorldScreenshotTest, TheStartShowsTheMapTheTeamsAndTheBar) {
  enter_main_world();
  frames(60);
  const render_test::Surface shot = shoot();
  ASSERT_NE(shot, nullptr);
  // The map tiles around the player's team, in daylight.
  EXPECT_EQ(render_test::pixel(*shot, 40, 120), rgb(kTileColor));
  EXPECT_EQ(render_test::pixel(*shot, 600, 250), rgb(kTileColor));
  // The player's team and its golden name stand on the map at the screen's centre.
  const engine::Vector2 team = screen_of(player_team().get_position());
  EXPECT_GT(drawn_in(*shot, {team - engine::Vector2(30, 40), {60, 50}}, rgb(kTileColor)), 100);
  // The robbers next to it are scouted at once and drawn, their lines above them.
  bool robber_drawn = false;
  // One visible army with more than 50 differing pixels is enough; other nodes and hidden teams
  // are passed over.
  for (engine::Node* node : world_->get_team_list_node()->get_children()) {
    const auto* robber = dynamic_cast<const WSTeamUnitArmy*>(node);
    if (!robber || !robber->is_visible()) continue;
    const engine::Vector2 at = screen_of(robber->get_position());
    robber_drawn = robber_drawn || drawn_in(*shot, {at - engine::Vector2(40, 70), {80, 80}}, rgb(kTileColor)) > 50;
  }
  EXPECT_TRUE(robber_drawn);
  // The bar: its picture, with the numbers written over it.
  const BottomMidButtonList& bar = *world_->get_bottom_mid_button_list();
  const engine::Rect2 info{bar.get_position() + engine::Vector2(40, 14), {180, 14}};
  // This probe lies 2 pixels below the bar's top, above the strip of numbers that starts at 14.
  EXPECT_EQ(render_test::pixel(*shot, static_cast<int>(info.position.x + 179), static_cast<int>(info.position.y - 12)),
            rgb(kBarColor));
  EXPECT_GT(drawn_in(*shot, info, rgb(kBarColor)), 60);
}

TEST_F(WorldScreenshotTest, NightDarkensTheMapButNotTheInterface) {
  enter_main_world(false);
  const BottomMidButtonList& bar = *world_->get_bottom_mid_button_list();
  const engine::Vector2 on_bar = bar.get_position() + engine::Vector2(bar.get_size().x - 3, 3);
  frames(2);
  const render_test::Surface day = shoot();
  ASSERT_EQ(render_test::pixel(*day, 40, 120), rgb(kTileColor));
  world_->button_control_biology_stop(false);
  while (world_->day_and_night_type != WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT) frames(30);
  frames(120);
  const render_test::Surface night = shoot();
  // The day pixel was asserted to be the tile colour, with brightness 64 + 140 + 64 = 268, so
  // night must come out below 208.
  EXPECT_LT(brightness(render_test::pixel(*night, 40, 120)), brightness(render_test::pixel(*day, 40, 120)) - 60);
  EXPECT_EQ(render_test::pixel(*night, int(on_bar.x), int(on_bar.y)), rgb(kBarColor));
}

}  // namespace
}  // namespace sandtable
