#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "process.h"
#include "x_display.h"

namespace e2e {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// The build under test plays with a mouse pointer and keys rather than touch.
#if defined(E2E_POINTER_SCHEME)
inline constexpr bool kPointerScheme = true;
#else
inline constexpr bool kPointerScheme = false;
#endif

// A point in window pixels.
struct WindowPoint {
  double x = 0, y = 0;
};
// The centre of a control of ui.json.
WindowPoint centre_of(const Json& control);

// Where each test records the scenes its runs built.
std::filesystem::path scene_record_folder();

// One test's game: its own X display, empty data folder and probe folder under
// build/.../e2e/<test>/, the real binary started there, driven by xdotool and read through
// the probe's files. A failing test keeps the folder with its last screenshot and the logs;
// with E2E_KEEP set every test keeps it, with the screenshots the flows take on the way.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the game with these arguments and waits for its window; state.json follows the
  // `watched` node paths.
  void launch(const std::vector<std::string>& args, const std::vector<std::string>& watched = {});
  // Ends the game (by its pid) and forgets its window.
  void quit_game();
  Process& game() { return *game_; }

  // The probe's files, parsed; null while one is absent or unreadable.
  Json probe_file(const std::string& name) const;
  Json state() const { return probe_file("state.json"); }
  // The control of ui.json at that path; null when it is not shown.
  Json control(const std::string& path) const;
  // Waits up to `timeout` for `condition` on state.json.
  ::testing::AssertionResult wait_state(const std::string& what, const std::function<bool(const Json&)>& condition,
                                        std::chrono::milliseconds timeout = 10s);
  ::testing::AssertionResult wait_control(const std::string& path, std::chrono::milliseconds timeout = 10s);
  ::testing::AssertionResult wait_notice(const std::string& text, std::chrono::milliseconds timeout = 10s);
  // Waits for the control to show enabled, then clicks its centre.
  ::testing::AssertionResult press(const std::string& path, std::chrono::milliseconds timeout = 10s);
  // The path of the first shown control whose path ends so; empty when none shows in time.
  std::string find_control(const std::string& suffix, std::chrono::milliseconds timeout = 10s) const;
  // The start screen's opening curtain, its end, and then `count` different notices in turn.
  ::testing::AssertionResult see_opening_then_notices(size_t count);
  // Whether a shown screen's path ends so.
  static bool shows_screen(const Json& state, const std::string& suffix);

  // Input in window pixels.
  void click_at(double x, double y, int button = 1);
  // The pointer onto the point, with a motion there that the game sees.
  void point_at(double x, double y);
  // A press at `from`, a move in steps to `to` (held for `hold` first) and a release; `modifiers`
  // such as "shift" or "ctrl" are held throughout.
  void drag(double from_x, double from_y, double to_x, double to_y, int button = 1, const std::string& modifiers = "",
            std::chrono::milliseconds hold = 0ms);
  // The parts of a drag: the pointer jumps to a point, a button goes down or up, the pointer
  // moves in steps so the game sees a motion on every frame it draws.
  void move_pointer(double x, double y);
  void button_down(int button);
  void button_up(int button);
  void glide_pointer(double from_x, double from_y, double to_x, double to_y);
  // Wheel notches at a point: up (button 4) when `notches` > 0, down (button 5) otherwise.
  void wheel_at(double x, double y, int notches, const std::string& modifiers = "");
  // A point given as shares of the window's width and height (as the game last laid out), for
  // gestures aimed at a part of the screen rather than at a control: the first window's size
  // follows the screen.
  WindowPoint window_point(double share_x, double share_y) const;
  void key(const std::string& keys);
  // A key held down until `key_up`, for actions read while a key is down.
  void key_down(const std::string& key);
  void key_up(const std::string& key);
  // Puts the text (Chinese too) on the X clipboard and pastes it into the focused field with
  // Ctrl+V. Typed Chinese goes through a keymap that xdotool rewrites for every character, and
  // a busy game reads some of those keys after the map has changed back.
  ::testing::AssertionResult paste_text(const std::string& text);
  void resize_window(int width, int height);
  // The window's size and place on the screen (xwininfo).
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Geometry window_geometry() const;
  // Until the window's size has held and the game has laid out at it; false after 30 s.
  bool wait_window_settled();
  std::filesystem::path screenshot(const std::string& name) const;

  // `tools/inspect save NAME` over this test's data folder.
  Json inspect_save(const std::string& name) const;
  std::vector<std::string> save_files() const;
  std::filesystem::path save_folder() const { return data_dir_ / "save"; }
  const std::filesystem::path& folder() const { return folder_; }
  Environment game_environment() const;

 private:
  friend class PointerGestures;
  std::vector<std::string> xdotool(std::vector<std::string> args) const;
  // Adds the scenes the last run built and the files it loaded to the test's record under
  // e2e/scenes/, which the coverage tests read once every test has run.
  void record_coverage() const;

  std::filesystem::path folder_;
  std::filesystem::path data_dir_;
  std::filesystem::path probe_dir_;
  std::unique_ptr<XDisplay> display_;
  std::unique_ptr<Process> game_;
  // Owns the clipboard while its text waits to be pasted.
  std::unique_ptr<Process> clipboard_;
  std::string window_;
  int launches_ = 0;
};

}  // namespace e2e
