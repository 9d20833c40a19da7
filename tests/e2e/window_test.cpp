/*
 * Launches the game on its start menu and checks that the picture keeps its shape at several
 * window sizes and in full screen. Each test changes or reads the window, waits until ui.json
 * reports the expected size, and only then takes measurements, since control rectangles read
 * earlier could belong to the old size. Fit works out where the picture should lie, and control
 * rectangles and screenshot strips are held against it. Pressing the settings button afterwards
 * shows that clicks still land on the moved controls.
 */
#include <cmath>

#include "game_session.h"
#include "wait.h"

namespace e2e {
namespace {

constexpr double kDesignWidth = 640.0;
constexpr double kDesignHeight = 360.0;
const std::string kMenu = "TestStartMenu/StartGameMenu/Content/ButtonList/";
const std::string kSettingButton = kMenu + "SettingButton";

// How the 640 × 360 picture sits in a window of that size.
struct Fit {
  // The order matters: members are initialised as declared, and x and y are computed from scale. A
  // 1000 x 660 window gives scale min(1.5625, 1.83) = 1.5625, x = 0 and y = (660 - 562.5) / 2 =
  // 48.75.
  double scale, x, y;
  explicit Fit(const Json& window)
      : scale(std::min(window[0].get<double>() / kDesignWidth, window[1].get<double>() / kDesignHeight)),
        x((window[0].get<double>() - kDesignWidth * scale) / 2),
        y((window[1].get<double>() - kDesignHeight * scale) / 2) {}
};

class WindowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch({"--dev-scene", "start-menu"});
    ASSERT_TRUE(wait_control(kSettingButton));
  }

  ::testing::AssertionResult window_reported(int width, int height) {
    // A null reading counts as not reported yet, so the window entry is looked up only in a real
    // one.
    const bool seen = wait_until(5s, [&] {
      const Json ui = probe_file("ui.json");
      return !ui.is_null() && ui["window"] == Json::array({width, height});
    });
    if (seen) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ui.json never reported a " << width << " x " << height << " window";
  }

  // The brightest value of a strip of the screenshot, 0 for black.
  double brightest(const std::filesystem::path& shot, int x, int y, int width, int height) {
    const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" +
                             std::to_string(y);
    const CommandResult result =
        run_command({"convert", shot.string(), "-crop", crop, "+repage", "-format", "%[fx:maxima]", "info:"});
    // The -1 of a failed convert is neither equal to 0 nor above it, so it fails the bar check and
    // the picture check alike.
    return result.exit_code == 0 ? std::stod(result.output) : -1.0;
  }

  void settings_open_by_press() {
    ASSERT_TRUE(press(kSettingButton));
    EXPECT_TRUE(wait_state("the settings page", [](const Json& s) { return shows_screen(s, "/SettingInterface"); }));
  }
};

TEST_F(WindowTest, ResizedWindowsKeepTheShapeWithBarsAndTheControlsFollow) {
  // Control and fit are read together before the first resize; both sizes in the loop are compared
  // with this one pair.
  const Json before = control(kSettingButton);
  const Fit old_fit(probe_file("ui.json")["window"]);
  // Sizes whose framed window fits the 720-line screen: the window manager keeps a window on it.
  for (const auto& [width, height] : {std::pair{1000, 660}, std::pair{800, 450}}) {
    resize_window(width, height);
    ASSERT_TRUE(window_reported(width, height));
    const Fit fit(probe_file("ui.json")["window"]);
    const Json now = control(kSettingButton);
    for (int i = 0; i < 2; ++i) {
      const double offset_old = i == 0 ? old_fit.x : old_fit.y;
      const double offset_new = i == 0 ? fit.x : fit.y;
      // Undoes the old fit to get the design coordinate, which the new fit then maps forward
      // again.
      const double design = (before["rect"][i].get<double>() - offset_old) / old_fit.scale;
      EXPECT_NEAR(now["rect"][i].get<double>(), design * fit.scale + offset_new, 1.0) << width << " x " << height;
      // Entries 2 and 3 are the width and height, which scale but take no offset.
      EXPECT_NEAR(now["rect"][i + 2].get<double>(), before["rect"][i + 2].get<double>() / old_fit.scale * fit.scale, 1.0);
    }
    // The window shows the new size from the next frame drawn on.
    const std::string name = "window_" + std::to_string(width) + "x" + std::to_string(height);
    // One row less than the whole rows of the bar keeps the picture's edge out of the strip: 48.75
    // gives 47. At 800 x 450 there is no bar, so this is -1 and the strips are skipped.
    const int bar = static_cast<int>(fit.y) - 1;
    const bool barred = wait_until(3s, [&] {
      // Taken even when there is no bar to check, because the picture check below reads the file
      // by this name.
      const std::filesystem::path shot = screenshot(name);
      return bar < 1 || (brightest(shot, 0, 0, width, bar) == 0.0 && brightest(shot, 0, height - bar, width, bar) == 0.0);
    });
    EXPECT_TRUE(barred) << "black bars above and below the picture";
    EXPECT_GT(brightest(folder() / (name + ".png"), static_cast<int>(fit.x) + 1, static_cast<int>(fit.y) + 1, 100, 100), 0.0)
        << "the picture";
  }
  settings_open_by_press();
}

// On a 1280 x 720 screen a 1280 x 720 window would push its bottom off under its title bar:
// the first window is the largest whole or half multiple of the picture that fits, frame and all.
TEST_F(WindowTest, TheFirstWindowFitsTheScreenWithItsFrame) {
  ASSERT_TRUE(window_reported(960, 540));
  const GameTest::Geometry g = window_geometry();
  EXPECT_EQ(g.width, 960);
  EXPECT_EQ(g.height, 540);
  EXPECT_GE(g.y, 0);
  EXPECT_LE(g.y + g.height, XDisplay::HEIGHT) << "the window's bottom is off the screen";
}

TEST_F(WindowTest, F11FillsTheScreenAndRestoresTheWindow) {
  const GameTest::Geometry windowed = window_geometry();
  key("F11");
  ASSERT_TRUE(wait_until(5s, [&] {
    const GameTest::Geometry g = window_geometry();
    return g.width == XDisplay::WIDTH && g.height == XDisplay::HEIGHT && g.x == 0 && g.y == 0;
  })) << "xwininfo never showed the full screen";
  ASSERT_TRUE(window_reported(XDisplay::WIDTH, XDisplay::HEIGHT));
  settings_open_by_press();
  key("F11");
  // Only the size is compared, so the window may come back at another position.
  EXPECT_TRUE(wait_until(5s, [&] {
    const GameTest::Geometry g = window_geometry();
    return g.width == windowed.width && g.height == windowed.height;
  })) << "the window size came not back";
}

}  // namespace
}  // namespace e2e
