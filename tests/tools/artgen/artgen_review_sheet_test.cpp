/*
 * Checks the two sheet writers, for contact sheets and figure sheets, in both outcomes. Over an
 * empty root they must return false, name a missing picture on the error output and leave no file;
 * over drawn pictures they must return true and write one. A global test environment releases the
 * font caches after the last test.
 */
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/artgen/artgen_fixture.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/figure_sheet.h"

namespace {

// The sheets' labels are cairo text, whose font caches live as long as the program: handed back
// at the end, the leak checker reports only what the code under test leaks.
class FontCachesHandedBack : public testing::Environment {
 public:
  void TearDown() override {
    // Cairo goes first: its font caches hold fontconfig objects, which must be let go before
    // FcFini shuts that library down.
    cairo_debug_reset_static_data();
    FcFini();
  }
};
// GoogleTest owns the environment and deletes it; the initialiser registers it before the tests
// run.
[[maybe_unused]] testing::Environment* const kFontCaches = testing::AddGlobalTestEnvironment(new FontCachesHandedBack);

std::vector<const artgen::Job*> some_pictures() {
  std::vector<const artgen::Job*> pictures;
  for (const artgen::Job& job : whole_set().jobs()) {
    if (job.kind == artgen::AssetKind::PICTURE && pictures.size() < 3) pictures.push_back(&job);
  }
  return pictures;
}

}  // namespace

TEST(ArtgenReviewSheets, OverAnUndrawnRootTheyNameWhatIsMissingAndWriteNothing) {
  const ArtgenFolder empty("review_empty");
  const std::filesystem::path sheet = std::filesystem::temp_directory_path() / "artgen_review_sheet.png";
  // A sheet left by an earlier run would make the exists checks below fail.
  std::filesystem::remove(sheet);
  const std::vector<const artgen::Job*> pictures = some_pictures();

  testing::internal::CaptureStderr();
  EXPECT_FALSE(artgen::write_contact_sheet(pictures, empty.root(), sheet));
  const std::string contact_errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(contact_errors.find(pictures.front()->path), std::string::npos) << contact_errors;
  EXPECT_FALSE(std::filesystem::exists(sheet));

  testing::internal::CaptureStderr();
  EXPECT_FALSE(artgen::write_figure_sheet(empty.root(), sheet));
  const std::string figure_errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(figure_errors.find("resource/human/skin/"), std::string::npos) << figure_errors;
  EXPECT_FALSE(std::filesystem::exists(sheet));
}

TEST(ArtgenReviewSheets, OverADrawnRootTheyWriteTheSheet) {
  const ArtgenFolder folder("review_drawn");
  const std::vector<const artgen::Job*> pictures = some_pictures();
  ASSERT_TRUE(folder.draw(pictures).failed.empty());
  const std::filesystem::path contact = folder.root() / "contact.png";
  EXPECT_TRUE(artgen::write_contact_sheet(pictures, folder.root(), contact));
  EXPECT_TRUE(read_picture(contact) && cairo_surface_status(read_picture(contact).get()) == CAIRO_STATUS_SUCCESS);

  const std::filesystem::path figures = folder.root() / "figures.png";
  // The figure sheet reads from the build's own root, because this test's folder holds no more
  // than the three pictures drawn above.
  EXPECT_TRUE(artgen::write_figure_sheet(SANDTABLE_BUILD_ROOT, figures));
  EXPECT_TRUE(std::filesystem::exists(figures));
}
