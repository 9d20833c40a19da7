/*
 * Checks that load_texture hands out one shared texture per path, accepts looser spellings of a
 * path, and answers a missing file with a placeholder and an error on stderr. Each test gets a
 * resource folder of its own and a cleared cache, so a file is found only if the test wrote it.
 * Errors are captured from stderr and counted by the path they name.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

using namespace engine;
using render_test::ResourceFolderTest;

namespace {

// Counts occurrences, not lines: a message naming the path twice would count as two.
int count_lines_with(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) ++count;
  return count;
}

class TextureCacheTest : public ResourceFolderTest {};

}  // namespace

TEST_F(TextureCacheTest, LoadsOncePerPath) {
  write_png("resource/ui/slot.png", 12, 8, Color(0, 1, 0));
  const auto first = load_texture("resource/ui/slot.png");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(TextureCache::instance().is_placeholder(*first));
  EXPECT_EQ(first->get_size(), Vector2(12, 8));
  EXPECT_EQ(load_texture("resource/ui/slot.png"), first);
}

TEST_F(TextureCacheTest, PathsWithoutExtensionOrWithSchemeFindTheFile) {
  write_png("resource/system/empty.png", 4, 4, Color(1, 1, 1, 0));
  for (const char* path : {"resource/system/empty", "res://resource/system/empty.png", "resource/system/empty.png."}) {
    const auto texture = load_texture(path);
    ASSERT_NE(texture, nullptr) << path;
    EXPECT_FALSE(TextureCache::instance().is_placeholder(*texture)) << path;
    EXPECT_EQ(texture->get_width(), 4) << path;
  }
}

TEST_F(TextureCacheTest, MissingFileGivesAPlaceholderAndOneErrorPerPath) {
  testing::internal::CaptureStderr();
  const auto first = load_texture("resource/human/skin/armour/armour_9999.png");
  const auto again = load_texture("resource/human/skin/armour/armour_9999.png");
  const auto other = load_texture("resource/human/skin/helmet/helmet_9999.png");
  const std::string errors = testing::internal::GetCapturedStderr();

  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(TextureCache::instance().is_placeholder(*first));
  EXPECT_EQ(again, first);
  // Missing paths share one placeholder, but each is reported once under its own name.
  EXPECT_EQ(other, first);
  EXPECT_EQ(first->get_size(), Vector2(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize));
  EXPECT_EQ(count_lines_with(errors, "armour_9999"), 1) << errors;
  EXPECT_EQ(count_lines_with(errors, "helmet_9999"), 1) << errors;

  // Visible: opaque, and not all one colour.
  const render_test::Rgb corner = render_test::pixel(*first->surface(), 0, 0);
  // Column 8 already lies in another cell of the placeholder's pattern than column 0.
  const render_test::Rgb next_cell = render_test::pixel(*first->surface(), 8, 0);
  EXPECT_NE(corner, next_cell);
  EXPECT_EQ(first->surface()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
  // Alpha is the top byte only in ARGB8888, which the line above checks.
  EXPECT_EQ(static_cast<const uint32_t*>(first->surface()->pixels)[0] >> 24, 0xFFu);
}

TEST_F(TextureCacheTest, EmptyPathGivesNoTextureAndNoError) {
  testing::internal::CaptureStderr();
  // An empty path means no picture at all, so the result is null and not the placeholder.
  EXPECT_EQ(load_texture(""), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(TextureCacheTest, SpriteOfAMissingSheetStillCutsFrames) {
  testing::internal::CaptureStderr();
  Sprite sprite;
  sprite.set_texture_path("resource/human/skin/body/body_0404.png");
  sprite.set_hframes(10);
  sprite.set_vframes(8);
  sprite.set_frame(79);
  // Takes the expected missing-file error out of the test's output.
  testing::internal::GetCapturedStderr();
  const Rect2 source = sprite.get_frame_source();
  // The grid divides the placeholder without rounding: 10 columns of 6.4 texels and 8 rows of 8.
  // Frame 79 is column 9, row 7, so it starts at 9 * 6.4 = 57.6 and 7 * 8 = 56.
  EXPECT_NEAR(source.size.x, 6.4, 1e-9);
  EXPECT_NEAR(source.size.y, 8.0, 1e-9);
  EXPECT_NEAR(source.position.x, 57.6, 1e-9);
  EXPECT_NEAR(source.position.y, 56.0, 1e-9);
}
