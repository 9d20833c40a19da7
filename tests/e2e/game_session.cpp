/*
 * Runs the real game on an X display of its own, sends it input through xdotool and reads back
 * what it shows from JSON files in the probe folder. SetUp makes the folders and the display;
 * launch then starts the binary and stores the window id that pointer moves, resizing, the
 * geometry query and screenshots need. The waits read the probe files afresh on each poll, as the
 * game changes them in its own time. Both launch and TearDown merge the finished run's probe lists
 * into one record per test before the probe folder can be deleted.
 */
#include "game_session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "wait.h"

namespace e2e {

namespace {

// Needs a running test, as there is no current test info outside one. Parameterised tests carry
// slashes in their names, which would nest folders: suite "Maps/Save" with test "Loads/0" becomes
// "Maps_Save.Loads_0".
std::filesystem::path test_folder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::path(E2E_ARTIFACT_ROOT) / name;
}

// Blank lines are dropped, so empty output gives an empty list, which launch reads as no window
// yet.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Rounds to whole pixels, halves away from zero: 12.5 gives "13".
std::string number(double value) { return std::to_string(static_cast<int>(std::lround(value))); }

}  // namespace

WindowPoint centre_of(const Json& control) {
  // The rect is x, y, width, height: [10, 20, 100, 40] has its centre at 60, 40. The control must
  // not be null, since a const lookup does not create a missing key.
  const Json& rect = control["rect"];
  return {rect[0].get<double>() + rect[2].get<double>() / 2, rect[1].get<double>() + rect[3].get<double>() / 2};
}

std::filesystem::path scene_record_folder() { return std::filesystem::path(E2E_ARTIFACT_ROOT) / "scenes"; }

void GameTest::SetUp() {
  folder_ = test_folder();
  std::filesystem::remove_all(folder_);
  // The record lies outside the test's folder and record_coverage adds to what it finds, so
  // entries of an earlier run would otherwise stay in it.
  std::filesystem::remove(scene_record_folder() / (folder_.filename().string() + ".json"));
  data_dir_ = folder_ / "data";
  probe_dir_ = folder_ / "probe";
  // This creates folder_ as well, which the display is given next.
  std::filesystem::create_directories(data_dir_);
  display_ = std::make_unique<XDisplay>(folder_);
}

void GameTest::TearDown() {
  // The screenshot needs the window and the display, so it comes before anything is torn down.
  if (HasFailure() && game_ && game_->is_running() && !window_.empty()) screenshot("last");
  // Reads the probe folder, so it has to run before the folder is removed below.
  record_coverage();
  // The game and the clipboard owner are clients of the display and go before it.
  game_.reset();
  clipboard_.reset();
  display_.reset();
  if (!HasFailure() && !std::getenv("E2E_KEEP")) std::filesystem::remove_all(folder_);
}

// Shared by the game and the inspect tool, so both work on the same data folder.
Environment GameTest::game_environment() const {
  Environment environment = display_->environment();
  environment["SANDTABLE_DATA_DIR"] = data_dir_.string();
  environment["SANDTABLE_PROBE_DIR"] = probe_dir_.string();
  environment["SDL_AUDIODRIVER"] = "dummy";
  return environment;
}

// The assertions here end only this method, so a caller that must not go on without a window wraps
// the call in ASSERT_NO_FATAL_FAILURE.
void GameTest::launch(const std::vector<std::string>& args, const std::vector<std::string>& watched) {
  // The order matters: the old game stops, its lists are recorded, and then its files go. A
  // state.json left behind would satisfy the wait for the first snapshot before the new game had
  // written anything.
  quit_game();
  record_coverage();
  std::filesystem::remove_all(probe_dir_);
  std::vector<std::string> argv{E2E_GAME_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  Environment environment = game_environment();
  // Each path gets a trailing comma: "A" and "B" become "A,B,".
  for (const std::string& path : watched) environment["SANDTABLE_PROBE_WATCH"] += path + ",";
  // The counter gives each launch its own log, game-1.log and then game-2.log, so a restart keeps
  // the earlier one.
  game_ = std::make_unique<Process>(argv, environment, folder_ / ("game-" + std::to_string(++launches_) + ".log"));
  const std::string pid = std::to_string(game_->pid());
  // A loaded machine may take a while to open the first window.
  const bool shown = wait_until(60s, [&] {
    const std::vector<std::string> found = xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "^sandtable$"});
    if (!found.empty()) window_ = found.front();
    // A game that has ended also stops the wait, rather than using up the minute. The wait then
    // reports true with window_ still empty, which is why the assertion below checks both.
    return !found.empty() || !game_->is_running();
  });
  ASSERT_TRUE(shown && !window_.empty()) << "no game window; the log is in " << folder_;
  xdotool({"windowactivate", "--sync", window_});
  ASSERT_TRUE(wait_state("the first snapshot", [](const Json&) { return true; }, 60s));
  ASSERT_TRUE(wait_window_settled()) << "the window kept changing size; the log is in " << folder_;
}

WindowPoint GameTest::window_point(double share_x, double share_y) const {
  // With no ui.json this indexes a null value that is not const, which yields another null, and
  // the check below turns that into the point 0, 0. Otherwise shares of 0.5 and 0.5 in a 1280 by
  // 720 layout give 640, 360.
  const Json window = probe_file("ui.json")["window"];
  if (!window.is_array() || window.size() != 2) return {};
  return {share_x * window[0].get<double>(), share_y * window[1].get<double>()};
}

bool GameTest::wait_window_settled() {
  // The first window steps down to fit the screen once the window manager has framed it, a moment
  // after it shows; presses placed from controls laid out at the old size would miss. So the run
  // goes on once the game has laid out at the window's own size and that size has held a while.
  Geometry last;
  // The remembered size starts at 0 by 0, so the first real reading counts as a change and starts
  // the clock. A window that shrinks 400 ms later starts it again and is accepted 600 ms after
  // that at the earliest.
  auto held_since = std::chrono::steady_clock::now();
  return wait_until(30s, [&] {
    const Geometry now = window_geometry();
    if (now.width != last.width || now.height != last.height) {
      last = now;
      held_since = std::chrono::steady_clock::now();
      return false;
    }
    const Json window = probe_file("ui.json")["window"];
    const bool laid_out = window.is_array() && window.size() == 2 && window[0] == now.width && window[1] == now.height;
    return laid_out && std::chrono::steady_clock::now() - held_since >= 600ms;
  });
}

void GameTest::quit_game() {
  if (game_) game_->stop();
  game_.reset();
  // launch judges success by this id, so one from an earlier window must not remain.
  window_.clear();
}

Json GameTest::probe_file(const std::string& name) const {
  std::ifstream in(probe_dir_ / name);
  if (!in) return nullptr;
  // Parsing without exceptions marks bad text, such as a file cut short, as discarded. That is not
  // the same as null, so it is turned into null here and callers need only one check.
  Json parsed = Json::parse(in, nullptr, false);
  return parsed.is_discarded() ? Json() : parsed;
}

Json GameTest::control(const std::string& path) const {
  const Json ui = probe_file("ui.json");
  if (ui.is_null()) return nullptr;
  for (const Json& entry : ui["controls"]) {
    // The whole path must match; find_control is the one that matches by ending.
    if (entry["path"] == path) return entry;
  }
  return nullptr;
}

::testing::AssertionResult GameTest::wait_state(const std::string& what, const std::function<bool(const Json&)>& condition,
                                                std::chrono::milliseconds timeout) {
  const bool held = wait_until(timeout, [&] {
    const Json now = state();
    // The condition never gets a null snapshot, so it need not check for one.
    return !now.is_null() && condition(now);
  });
  if (held) return ::testing::AssertionSuccess();
  if (game_ && !game_->is_running()) return ::testing::AssertionFailure() << what << ": the game ended with " << *game_->exit_code();
  return ::testing::AssertionFailure() << what << ": not seen within " << timeout.count() << " ms; state.json is\n"
                                       << state().dump(1);
}

::testing::AssertionResult GameTest::wait_control(const std::string& path, std::chrono::milliseconds timeout) {
  if (wait_until(timeout, [&] { return !control(path).is_null(); })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path << " is not shown within " << timeout.count() << " ms";
}

::testing::AssertionResult GameTest::wait_notice(const std::string& text, std::chrono::milliseconds timeout) {
  // The whole text must match within one snapshot, so a notice that comes and goes between two
  // polls is missed.
  return wait_state("the notice \"" + text + "\"", [&](const Json& now) {
    return std::any_of(now["notices"].begin(), now["notices"].end(), [&](const Json& n) { return n["text"] == text; });
  }, timeout);
}

::testing::AssertionResult GameTest::press(const std::string& path, std::chrono::milliseconds timeout) {
  // Kept outside the poll because the last reading serves twice: it gives the place to click, or
  // tells a control that is absent from one that stays disabled.
  Json target;
  const bool ready = wait_until(timeout, [&] {
    target = control(path);
    // A control without a "disabled" entry counts as enabled.
    return !target.is_null() && !target.value("disabled", false);
  });
  if (!ready) {
    return ::testing::AssertionFailure() << path << (target.is_null() ? " is not shown" : " stays disabled") << " within "
                                         << timeout.count() << " ms";
  }
  const WindowPoint centre = centre_of(target);
  // Success means that the click was sent; its effect has to be waited for separately.
  click_at(centre.x, centre.y);
  return ::testing::AssertionSuccess();
}

std::string GameTest::find_control(const std::string& suffix, std::chrono::milliseconds timeout) const {
  std::string found;
  // The outcome of the wait is not needed, as the name stays empty on a timeout. A suffix "/Start"
  // finds "Menu/Start" but not "Menu/QuickStart", while "Start" would find both.
  wait_until(timeout, [&] {
    const Json ui = probe_file("ui.json");
    if (ui.is_null()) return false;
    for (const Json& entry : ui["controls"]) {
      if (entry["path"].get<std::string>().ends_with(suffix)) {
        found = entry["path"];
        return true;
      }
    }
    return false;
  });
  return found;
}

::testing::AssertionResult GameTest::see_opening_then_notices(size_t count) {
  // The opening must be seen first, or the wait for its end would pass before it had begun.
  if (auto shown = wait_state("the opening", [](const Json& s) { return shows_screen(s, "FirstMenu/MenuLayer/StartInterface"); });
      !shown) {
    return shown;
  }
  if (auto ended = wait_state("the opening ends", [](const Json& s) { return !shows_screen(s, "/StartInterface"); }); !ended) {
    return ended;
  }
  // The notices come one after another; each stays a few seconds.
  std::set<std::string> seen;
  wait_until(15s, [&] {
    const Json now = state();
    // Texts add up over the snapshots, and a repeated one counts once.
    for (const Json& notice : now.value("notices", Json::array())) seen.insert(notice["text"].get<std::string>());
    return seen.size() >= count;
  });
  // The wait ends at the first snapshot that reaches the count, but the count must match exactly:
  // expecting two and finding three by then is a failure.
  if (seen.size() == count) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << seen.size() << " notices seen, not " << count;
}

bool GameTest::shows_screen(const Json& state, const std::string& suffix) {
  return std::any_of(state["screens"].begin(), state["screens"].end(),
                     [&](const Json& screen) { return screen.get<std::string>().ends_with(suffix); });
}

void GameTest::click_at(double x, double y, int button) {
  // xdotool clicks wherever the pointer is, so the move comes first.
  move_pointer(x, y);
  xdotool({"click", std::to_string(button)});
}

void GameTest::move_pointer(double x, double y) { xdotool({"mousemove", "--window", window_, number(x), number(y)}); }

void GameTest::button_down(int button) { xdotool({"mousedown", std::to_string(button)}); }

void GameTest::button_up(int button) { xdotool({"mouseup", std::to_string(button)}); }

// The start point itself is not sent, so the pointer should already be there. From 0 to 80 the
// stops are 10, 20 and so on up to 80, with 20 ms after each.
void GameTest::glide_pointer(double from_x, double from_y, double to_x, double to_y) {
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    const double t = double(step) / kSteps;
    move_pointer(from_x + (to_x - from_x) * t, from_y + (to_y - from_y) * t);
    std::this_thread::sleep_for(20ms);
  }
}

void GameTest::point_at(double x, double y) {
  // Moving a pointer to where it already is makes no motion event, so it goes two pixels aside
  // first.
  move_pointer(x - 2, y - 2);
  move_pointer(x, y);
}

void GameTest::drag(double from_x, double from_y, double to_x, double to_y, int button, const std::string& modifiers,
                    std::chrono::milliseconds hold) {
  // The modifier goes down before the press and up after the release, so the whole gesture is made
  // with it held.
  if (!modifiers.empty()) xdotool({"keydown", modifiers});
  move_pointer(from_x, from_y);
  button_down(button);
  if (hold > 0ms) std::this_thread::sleep_for(hold);
  glide_pointer(from_x, from_y, to_x, to_y);
  button_up(button);
  if (!modifiers.empty()) xdotool({"keyup", modifiers});
}

void GameTest::wheel_at(double x, double y, int notches, const std::string& modifiers) {
  if (!modifiers.empty()) xdotool({"keydown", modifiers});
  move_pointer(x, y);
  // X reports the wheel as buttons: -3 notches are three clicks of button 5, 50 ms apart.
  xdotool({"click", "--repeat", std::to_string(std::abs(notches)), "--delay", "50", notches > 0 ? "4" : "5"});
  if (!modifiers.empty()) xdotool({"keyup", modifiers});
}

// Modifiers that are held down are lifted for this press, so a shift from key_down does not
// combine with it; write "shift+a" instead.
void GameTest::key(const std::string& keys) { xdotool({"key", "--clearmodifiers", keys}); }

void GameTest::key_down(const std::string& key) { xdotool({"keydown", key}); }

void GameTest::key_up(const std::string& key) { xdotool({"keyup", key}); }

::testing::AssertionResult GameTest::paste_text(const std::string& text) {
  const std::filesystem::path file = folder_ / "clipboard.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before xclip
  // reads it.
  std::ofstream(file) << text;
  clipboard_.reset();
  // X keeps no copy of a selection; its owner hands it over on request. With -quiet xclip stays in
  // the foreground, and the member keeps it alive after this method returns, when the game may
  // still be asking for the text.
  clipboard_ = std::make_unique<Process>(
      std::vector<std::string>{"xclip", "-selection", "clipboard", "-quiet", "-i", file.string()},
      display_->environment(), folder_ / "xclip.log");
  // The new owner takes a moment to claim the clipboard, so it is read back until it matches.
  // Pasting earlier could insert nothing or older text.
  const bool owned = wait_until(5s, [&] {
    return run_command({"xclip", "-selection", "clipboard", "-o"}, display_->environment()).output == text;
  });
  if (!owned) return ::testing::AssertionFailure() << "the clipboard does not hold " << text;
  key("ctrl+v");
  return ::testing::AssertionSuccess();
}

void GameTest::resize_window(int width, int height) {
  // This waits for the window, not for the game's layout; wait_window_settled covers that before
  // controls are aimed at.
  xdotool({"windowsize", "--sync", window_, std::to_string(width), std::to_string(height)});
}

GameTest::Geometry GameTest::window_geometry() const {
  const std::string info = run_command({"xwininfo", "-id", window_}, display_->environment()).output;
  // Lines such as "  Absolute upper-left X:  0".
  const auto field = [&info](const std::string& label) {
    const size_t at = info.find(label + ":");
    // A missing label gives -1, so a failed query never matches a size the game has laid out.
    if (at == std::string::npos) return -1;
    std::istringstream value(info.substr(at + label.size() + 1));
    int number = -1;
    value >> number;
    return number;
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

std::filesystem::path GameTest::screenshot(const std::string& name) const {
  const std::filesystem::path file = folder_ / (name + ".png");
  // import holds the X server while it copies the window; one that hangs there (seen on a machine
  // running two suites at once) would stop the game's own drawing, so it gets a time limit.
  run_command({"timeout", "-k", "5", "30", "import", "-window", window_, file.string()}, display_->environment());
  // The path is returned even when the time limit ended the copy, so it does not prove that the
  // picture exists.
  return file;
}

Json GameTest::inspect_save(const std::string& name) const {
  const CommandResult result = run_command({E2E_INSPECT_BINARY, "save", name}, game_environment());
  if (result.exit_code != 0) return nullptr;
  return Json::parse(result.output, nullptr, false);
}

std::vector<std::string> GameTest::save_files() const {
  std::vector<std::string> names;
  // A directory iterator throws on a missing folder, so no folder is reported as no saves.
  if (!std::filesystem::is_directory(save_folder())) return names;
  for (const auto& entry : std::filesystem::directory_iterator(save_folder())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("savegame_") && name.ends_with(".sav")) names.push_back(name);
  }
  // Directory order is unspecified; sorting makes front() repeatable. It is text order, so
  // "savegame_10.sav" comes before "savegame_2.sav".
  std::sort(names.begin(), names.end());
  return names;
}

// Merges rather than overwrites, since a test may launch several times: "a", "b" from one run and
// "b", "c" from the next leave "a", "b", "c".
void GameTest::record_coverage() const {
  // The probe's file, then the lists of it that the record keeps.
  const std::pair<const char*, std::vector<const char*>> sources[] = {
      {"scenes.json", {"instanced", "registered", "classes"}}, {"loaded.json", {"pictures", "sounds"}}};
  const std::filesystem::path record = scene_record_folder() / (folder_.filename().string() + ".json");
  Json merged = Json::object();
  if (std::ifstream in(record); in) merged = Json::parse(in, nullptr, false);
  // A record that cannot be parsed is replaced by a fresh one.
  if (!merged.is_object()) merged = Json::object();
  bool seen_any = false;
  for (const auto& [file, keys] : sources) {
    const Json seen = probe_file(file);
    if (seen.is_null()) continue;
    seen_any = true;
    for (const char* key : keys) {
      Json& list = merged[key];
      if (!list.is_array()) list = Json::array();
      for (const Json& entry : seen[key]) {
        if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
      }
    }
  }
  // With no probe file read, for instance before the first launch, no record is written or
  // changed.
  if (!seen_any) return;
  std::filesystem::create_directories(record.parent_path());
  std::ofstream(record) << merged.dump(1);
}

// Only the output is returned, not the exit code, so a command that failed shows up only through a
// later wait or check.
std::vector<std::string> GameTest::xdotool(std::vector<std::string> args) const {
  args.insert(args.begin(), "xdotool");
  return split_lines(run_command(args, display_->environment()).output);
}

}  // namespace e2e
