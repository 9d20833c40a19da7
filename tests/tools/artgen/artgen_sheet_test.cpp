/*
 * Draws the figure sheets of the set once for the whole suite and checks their pixels against the
 * game's sheet layout. SetUpTestSuite picks the jobs by path and fills the shared folder; each
 * test then reads the finished sheets back from it. The helpers measure alpha for what is drawn
 * and channel spread for how colourful it is, so the tests compare shares and thresholds rather
 * than exact pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/unit/unit_sheet_layout.h"
#include "tests/tools/artgen/artgen_fixture.h"

namespace {

namespace Layout = sandtable::UnitSheetLayout;

bool is_figure_sheet(const std::string& path) {
  return path.starts_with("resource/human/skin/") && path.find("/surface/") == std::string::npos &&
         path.find("/throw/") == std::string::npos;
}

// Mounted sheets sit in a "horse" folder below their kind's folder, or end in "_cavalry".
bool is_mounted_sheet(const std::string& path) {
  // The search starts after the skin folder, so it finds the slash that ends the kind:
  // "resource/human/skin/body/horse/body_horse_0001.png" leaves "horse/body_horse_0001.png", which
  // is mounted. A sheet directly in the kind's folder leaves just its file name.
  const std::string below_kind = path.substr(path.find('/', std::string("resource/human/skin/").size()) + 1);
  return below_kind.starts_with("horse/") || path.find("_cavalry") != std::string::npos;
}

class ArtgenSheets : public testing::Test {
 protected:
  // Drawing happens once here since the tests just read the sheets; a failed job fails the suite's
  // set-up.
  static void SetUpTestSuite() {
    folder_ = new ArtgenFolder("sheets");
    for (const artgen::Job& job : whole_set().jobs()) {
      if (is_figure_sheet(job.path)) sheets_.push_back(&job);
    }
    ASSERT_TRUE(folder_->draw(sheets_).failed.empty());
  }
  static void TearDownTestSuite() {
    delete folder_;
    sheets_.clear();
  }
  static Picture sheet(const std::string& path) { return read_picture(folder_->root() / path); }

  static ArtgenFolder* folder_;
  static std::vector<const artgen::Job*> sheets_;
};

ArtgenFolder* ArtgenSheets::folder_ = nullptr;
std::vector<const artgen::Job*> ArtgenSheets::sheets_;

TEST_F(ArtgenSheets, EverySheetHasTheSizeOfItsGrid) {
  // Guards the loop below, which would pass without checking anything if the path filter matched
  // no jobs.
  ASSERT_GT(sheets_.size(), 100u);
  for (const artgen::Job* job : sheets_) {
    const Picture picture = sheet(job->path);
    const Layout::Sheet grid = is_mounted_sheet(job->path) ? Layout::Sheet::MOUNTED : Layout::Sheet::FOOT;
    EXPECT_EQ(cairo_image_surface_get_width(picture.get()), Layout::sheet_width()) << job->path;
    EXPECT_EQ(cairo_image_surface_get_height(picture.get()), Layout::sheet_height(grid)) << job->path;
  }
}

// The share of drawn pixels in the avatar square of frame 0.
double avatar_cover(cairo_surface_t* picture) {
  const Layout::Square square = Layout::AVATAR_SQUARE;
  int drawn = 0;
  for (int y = square.y; y < square.y + square.size; ++y) {
    // The top byte is alpha; a pixel counts as drawn when it is more than about half opaque, which
    // leaves out faint edge pixels.
    for (int x = square.x; x < square.x + square.size; ++x) drawn += (pixel_at(picture, x, y) >> 24) > 128;
  }
  return static_cast<double>(drawn) / (square.size * square.size);
}

TEST_F(ArtgenSheets, FrameZeroOfEveryBodyFillsTheAvatarSquare) {
  for (const char* path : {"resource/human/skin/body/body_0001.png", "resource/human/skin/body/horse/body_horse_0001.png"}) {
    const Picture picture = sheet(path);
    EXPECT_GT(avatar_cover(picture.get()), 0.35) << path;
    // The head sits in the square's upper middle.
    EXPECT_GT(pixel_at(picture.get(), Layout::AVATAR_SQUARE.x + 12, Layout::AVATAR_SQUARE.y + 7) >> 24, 200u) << path;
  }
}

// The largest difference between colour channels of any drawn pixel, 0 to 1.
double largest_chroma(cairo_surface_t* picture) {
  double largest = 0.0;
  for (int y = 0; y < cairo_image_surface_get_height(picture); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(picture); ++x) {
      const uint32_t p = pixel_at(picture, x, y);
      const double alpha = (p >> 24) / 255.0;
      // Faint pixels are skipped because dividing their small channel values by alpha magnifies
      // rounding errors, and zero alpha could not be divided by at all.
      if (alpha < 0.5) continue;
      // The pixels are premultiplied, so each channel is divided by alpha to get its real colour:
      // a red byte of 64 under an alpha byte of 128 gives 0.5, not 0.25.
      const double r = ((p >> 16) & 0xff) / 255.0 / alpha;
      const double g = ((p >> 8) & 0xff) / 255.0 / alpha;
      const double b = (p & 0xff) / 255.0 / alpha;
      // Grey has equal channels and gives 0; pure red gives 1.
      largest = std::max(largest, std::max({r, g, b}) - std::min({r, g, b}));
    }
  }
  return largest;
}

TEST_F(ArtgenSheets, TintedRowsAreGreyAndOthersCarryTheirColours) {
  // Outlines are a near-black brown; everything else of a tinted sheet is grey.
  for (const char* path : {"resource/human/skin/body/body_0001.png", "resource/human/skin/hair/hair_0001.png",
                           "resource/human/skin/armour/armour_0004g.png", "resource/human/skin/horse/horse/horse_horse_0002g.png"}) {
    const Picture picture = sheet(path);
    EXPECT_LT(largest_chroma(picture.get()), 0.1) << path;
  }
  // The red heathen mail is drawn red.
  const Picture red = sheet("resource/human/skin/armour/armour_0002.png");
  // The opposite check shows that the measure does tell colour from grey.
  EXPECT_GT(largest_chroma(red.get()), 0.3);
}

// The first row of frame 0 with a pixel drawn, or the cell's height.
int top_of_frame_zero(cairo_surface_t* picture) {
  // Frame 0 is the cell at the sheet's top left corner, so no offset is needed.
  for (int y = 0; y < Layout::CELL_SIZE; ++y) {
    for (int x = 0; x < Layout::CELL_SIZE; ++x) {
      if ((pixel_at(picture, x, y) >> 24) > 128) return y;
    }
  }
  return Layout::CELL_SIZE;
}

// The side's mark is a light picture for the side's tint, and its pennant stands above the
// head, where a crowd of figures still shows it.
TEST_F(ArtgenSheets, TheSideMarkIsGreyAndRisesAboveTheHead) {
  struct Case {
    const char* mark;
    const char* body;
  };
  const Case cases[] = {{"resource/human/skin/side_mark/side_mark.png", "resource/human/skin/body/body_0001.png"},
                        {"resource/human/skin/side_mark/side_mark_cavalry.png",
                         "resource/human/skin/body/horse/body_horse_0001.png"}};
  for (const Case& c : cases) {
    const Picture mark = sheet(c.mark);
    const Picture body = sheet(c.body);
    EXPECT_LT(largest_chroma(mark.get()), 0.1) << c.mark;
    // Rows count downward, so the mark must start at least 6 pixels higher than the body. An empty
    // mark fails too: its top is CELL_SIZE, and adding 6 puts it below whatever the body returns.
    EXPECT_LE(top_of_frame_zero(mark.get()) + 6, top_of_frame_zero(body.get())) << c.mark;
  }
}

TEST_F(ArtgenSheets, TheHorseSheetHoldsOnlyTheHorseAnimations) {
  const Picture horse = sheet("resource/human/skin/horse/horse/horse_horse_0001.png");
  auto cell_drawn = [&](int row, int column) {
    for (int y = row * Layout::CELL_SIZE; y < (row + 1) * Layout::CELL_SIZE; ++y) {
      for (int x = column * Layout::CELL_SIZE; x < (column + 1) * Layout::CELL_SIZE; ++x) {
        // One pixel with any alpha counts, unlike the half-opaque limit used above, so even a
        // faint stray mark shows up in a cell that should be empty.
        if (pixel_at(horse.get(), x, y) >> 24) return true;
      }
    }
    return false;
  };
  for (const Layout::SheetAnimation& animation : Layout::HORSE_ANIMATIONS) {
    for (int frame = 0; frame < animation.frames; ++frame) {
      EXPECT_TRUE(cell_drawn(animation.row, animation.first_column + frame)) << animation.name << " " << frame;
    }
  }
  // The first cell of the last mounted row must stay empty on the horse's own sheet.
  EXPECT_FALSE(cell_drawn(Layout::MOUNTED_ROWS - 1, 0));
}

}  // namespace
