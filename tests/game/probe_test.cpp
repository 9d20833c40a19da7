/*
 * Builds a small scene tree and checks the JSON that a probe makes of it: the controls, screens
 * and watched nodes on show, and the assets that loaded or failed to. Most tests call
 * ProbeSnapshot directly with a tree and a viewport fit, so a rectangle can be worked out by hand.
 * The others let a Probe write its files into a directory of their own and read them back, which
 * covers when it writes rather than what. Poll times are passed in, so the rate limit is tested
 * without sleeping.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/probe/probe.h"
#include "game/probe/probe_snapshot.h"

namespace sandtable {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// The common scene is one layer, offset by 10, 20, with one button in it. Tests add nodes beside
// the button, and the expected rectangles include the layer's offset.
class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    // Tests within one process share the path, so it is cleared both before and after each of
    // them.
    directory_ = std::filesystem::temp_directory_path() / ("sandtable_probe_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory_);
    layer_ = tree_.get_root()->create_child<engine::CanvasLayer>();
    layer_->set_name("Interface");
    layer_->set_offset({10, 20});
    save_ = layer_->create_child<engine::Button>("存档");
    save_->set_name("SaveButton");
    save_->set_position({100, 50});
    save_->set_size({80, 30});
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  json read(const std::string& name) const {
    // A file that is absent or cut short makes the parse throw, which fails the test without a
    // further check.
    std::ifstream in(directory_ / name);
    return json::parse(in);
  }
  std::filesystem::file_time_type written(const std::string& name) const {
    return std::filesystem::last_write_time(directory_ / name);
  }

  engine::SceneTree tree_;
  engine::CanvasLayer* layer_ = nullptr;
  engine::Button* save_ = nullptr;
  std::filesystem::path directory_;
};

// The hidden button is left out, so only the fixture's button remains. The scale is the smaller of
// 1280 / 640 and 800 / 360, which is 2. Its left edge is (10 + 100) * 2 = 220 and its top (20 +
// 50) * 2 + 40 = 180.
TEST_F(ProbeTest, ControlsCarryTheirPathStateAndWindowRectangle) {
  engine::Button* hidden = layer_->create_child<engine::Button>("读档");
  hidden->hide();
  save_->set_disabled(true);
  // A 1280 × 800 window: the picture doubles and sits 40 px down between bars.
  const engine::ViewportFit fit = engine::ViewportFit::fit({640, 360}, {1280, 800});
  const json ui = ProbeSnapshot::ui_controls(tree_, fit);
  // Stops here on a wrong count, because indexing a const JSON array is not bounds-checked.
  ASSERT_EQ(ui["controls"].size(), 1u);
  const json& control = ui["controls"][0];
  EXPECT_EQ(control["path"], "Interface/SaveButton");
  EXPECT_EQ(control["class"], "Button");
  EXPECT_EQ(control["text"], "存档");
  EXPECT_EQ(control["disabled"], true);
  EXPECT_EQ(control["checked"], false);
  EXPECT_FALSE(control.contains("focused"));
  EXPECT_EQ(control["rect"], json::array({220.0, 180.0, 160.0, 60.0}));
}

// Pages count as screens wherever they sit; a small panel inside one does not.
TEST_F(ProbeTest, ScreensAreLayerChildrenAndWholePicturePages) {
  auto* menu = layer_->create_child<engine::Control>("Menu");
  // Far smaller than the picture, yet expected as a screen because it sits directly under the
  // layer. The fixture's button sits there too and is not expected.
  menu->set_size({200, 100});
  auto* page = menu->create_child<engine::Control>("SettingPage");
  // Together with the layer's 10, 20 this puts the page's corner at 0, 0, so its 660 by 400 covers
  // the whole 640 by 360 picture. The box inside it is 300 high and falls 60 short.
  page->set_position({-10, -20});
  page->set_size({660, 400});
  page->create_child<engine::Control>("Box")->set_size({640, 300});
  const json screens = ProbeSnapshot::game_state(tree_, engine::ViewportFit::fit({640, 360}, {640, 360}))["screens"];
  EXPECT_EQ(screens, json::array({"Interface/Menu", "Interface/Menu/SettingPage"}));
}

TEST_F(ProbeTest, WatchedNodesGiveTheirPointTextVisibilityAndOpacity) {
  // Hangs from the root and not from the layer, so no offset applies: 30, 40 doubles to 60, 80.
  auto* mover = tree_.get_root()->create_child<engine::Node2D>("Mover");
  mover->set_position({30, 40});
  auto* uid = layer_->create_child<engine::Label>("uid_0001");
  uid->set_name("Uid");
  // A quarter is exact in binary, so the float survives the conversion to a double and can be
  // compared for equality.
  uid->set_modulate({1, 1, 1, 0.25f});
  auto* hidden = layer_->create_child<engine::Control>("Hidden");
  hidden->set_visible(false);
  hidden->create_child<engine::Control>("Inner");
  const json watched = ProbeSnapshot::game_state(tree_, engine::ViewportFit::fit({640, 360}, {1280, 720}),
                                                 {"Mover", "Interface/Uid", "Interface/Hidden/Inner", "Gone"})["watched"];
  EXPECT_EQ(watched["Mover"]["point"], json::array({60.0, 80.0}));
  EXPECT_EQ(watched["Mover"]["visible"], true);
  EXPECT_EQ(watched["Interface/Uid"]["text"], "uid_0001");
  EXPECT_EQ(watched["Interface/Uid"]["opacity"], 0.25);
  EXPECT_EQ(watched["Interface/Hidden/Inner"]["visible"], false) << "a hidden parent hides it";
  // Hiding the parent changes what counts as visible but leaves the opacity alone.
  EXPECT_EQ(watched["Interface/Hidden/Inner"]["opacity"], 1.0);
  // A path that matches no node gets no entry at all, rather than an empty one.
  EXPECT_FALSE(watched.contains("Gone"));
}

// A list that clips its rows shows only their visible part; rows scrolled out or off the window are left out.
TEST_F(ProbeTest, ControlsShowOnlyWhatTheWindowAndClippingListsLetThrough) {
  auto* list = layer_->create_child<engine::Control>("List");
  list->set_position({0, 0});
  list->set_size({200, 100});
  list->set_clip_contents(true);
  auto* half = list->create_child<engine::Button>("半");
  half->set_name("Half");
  // In the window the row spans 100 to 140 vertically, and the list ends at 120, so 20 of its 40
  // px remain.
  half->set_position({20, 80});
  half->set_size({100, 40});
  auto* hidden = list->create_child<engine::Button>("外");
  hidden->set_name("Out");
  // Starts at 170 in the window, wholly below the list's end.
  hidden->set_position({20, 150});
  hidden->set_size({100, 40});
  // Moves the fixture's button to 710, past the right edge of the 640 px window.
  save_->set_position({700, 50});
  const json ui = ProbeSnapshot::ui_controls(tree_, engine::ViewportFit::fit({640, 360}, {640, 360}));
  ASSERT_EQ(ui["controls"].size(), 1u) << ui.dump(1);
  EXPECT_EQ(ui["controls"][0]["path"], "Interface/List/Half");
  // The layer sits 10, 20 into the window; the list clips at its bottom, 120.
  EXPECT_EQ(ui["controls"][0]["rect"], json::array({30.0, 100.0, 100.0, 20.0}));
}

TEST_F(ProbeTest, WritesOnlyWhatChangedAndNotMoreThanFourTimesASecond) {
  Probe probe(tree_, directory_);
  const Clock::time_point start = Clock::now();
  // The first poll writes at once, with no interval to wait for.
  probe.poll(start);
  // ui, state, missing, loaded and scenes.
  ASSERT_EQ(probe.get_write_count(), 5);
  EXPECT_EQ(read("ui.json")["controls"][0]["text"], "存档");
  EXPECT_TRUE(read("state.json").contains("paused"));
  EXPECT_TRUE(read("loaded.json").contains("pictures"));
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(directory_ / "ui.json.tmp"));

  save_->set_text("覆盖");
  probe.poll(start + std::chrono::milliseconds(100));
  EXPECT_EQ(probe.get_write_count(), 5) << "a second snapshot within a quarter second";
  // The text changed before the poll that was skipped, so this one has to pick the change up; a
  // skipped poll must not count as having seen it.
  probe.poll(start + std::chrono::milliseconds(300));
  EXPECT_EQ(probe.get_write_count(), 6) << "only ui.json changed";
  EXPECT_EQ(read("ui.json")["controls"][0]["text"], "覆盖");
  // Again 300 ms after the last snapshot, so the interval lets it through and only the unchanged
  // content holds back a write.
  probe.poll(start + std::chrono::milliseconds(600));
  EXPECT_EQ(probe.get_write_count(), 6) << "nothing changed";
}

TEST_F(ProbeTest, ANodeBuiltJustBeforeTheEndStillShowsInTheScenes) {
  const auto lists_picture = [this] {
    const json classes = read("scenes.json")["classes"];
    return std::find(classes.begin(), classes.end(), "TextureRect") != classes.end();
  };
  {
    // The inner scope ends the probe's life before the last check. The second poll comes too soon
    // to write, so the new node can reach scenes.json only through the destructor.
    Probe probe(tree_, directory_);
    probe.poll(Clock::now());
    layer_->create_child<engine::TextureRect>();
    probe.poll(Clock::now());
    ASSERT_FALSE(lists_picture()) << "within the poll interval";
  }
  EXPECT_TRUE(lists_picture()) << "written as the probe goes";
}

// Nothing here calls poll(). Constructing the probe is enough for the tree to drive it, and a
// paused tree still does so.
TEST_F(ProbeTest, TheTreeHookPollsEachFrame) {
  Probe probe(tree_, directory_);
  tree_.set_pause(true);
  tree_.advance_frame(1.0 / 60.0);
  EXPECT_EQ(read("state.json")["paused"], true);
}

// A null list counts as holding nothing, so a check that an entry is absent proves little alone.
// The tests pair it with an entry that must be present in the same list.
bool listed(const json& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// The loads are recorded outside the fixture, and other tests in the process may have added to
// them. Hence the search for single entries instead of a comparison of whole lists.
TEST_F(ProbeTest, MissingListsOnlyPicturesAndSoundsWithoutAFile) {
  engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
  engine::load_texture("resource/human/skin/hair/hair_0001.png");
  engine::load_texture("resource/probe_test/no_such_picture.png");
  engine::load_audio_stream("resource/sound/sfx/start_game.wav");
  engine::load_audio_stream("resource/probe_test/no_such_sound.wav");
  const json missing = ProbeSnapshot::missing_assets();
  EXPECT_TRUE(listed(missing["pictures"], "resource/probe_test/no_such_picture.png"));
  EXPECT_FALSE(listed(missing["pictures"], "resource/human/skin/hair/hair_0001.png"));
  EXPECT_TRUE(listed(missing["sounds"], "resource/probe_test/no_such_sound.wav"));
  EXPECT_FALSE(listed(missing["sounds"], "resource/sound/sfx/start_game.wav"));
}

TEST_F(ProbeTest, LoadedListsTheFilesThatAnsweredEachRequest) {
  engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
  engine::load_texture("resource/human/skin/hair/hair_0001.png");
  engine::load_texture("resource/probe_test/no_such_picture.png");
  // The game names this click an .mp3; the drawn .wav answers it.
  engine::load_audio_stream("resource/sound/sfx/button/button_click.mp3");
  engine::load_audio_stream("resource/probe_test/no_such_sound.wav");
  // The caller owns this memory between calls. It starts empty, so the first call has to find the
  // files itself.
  std::map<std::string, std::string> known;
  const json loaded = ProbeSnapshot::loaded_assets(known);
  EXPECT_TRUE(listed(loaded["pictures"], "resource/human/skin/hair/hair_0001.png"));
  EXPECT_FALSE(listed(loaded["pictures"], "resource/probe_test/no_such_picture.png"));
  EXPECT_TRUE(listed(loaded["sounds"], "resource/sound/sfx/button/button_click.wav"));
  EXPECT_FALSE(listed(loaded["sounds"], "resource/sound/sfx/button/button_click.mp3"));
  EXPECT_FALSE(listed(loaded["sounds"], "resource/probe_test/no_such_sound.wav"));
  // A later call answers from what it found before.
  EXPECT_EQ(ProbeSnapshot::loaded_assets(known), loaded);
}

}  // namespace
}  // namespace sandtable
