/*
 * Plays short generated tones through an AudioStreamPlayer in a scene tree and checks when it
 * counts as playing, when it reports its end and when it leaves the process pass. The cases step
 * the tree by hand, and a handler on the player's finished signal counts the ends. Audible cases
 * also sleep between frames, because sound runs on real time, not on the frame delta.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "render_test_support.h"

using namespace engine;

namespace {

// A mono 16-bit tone, written as a plain WAV file.
void write_tone(const std::filesystem::path& file, double seconds) {
  constexpr int rate = 22050;
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> data(samples);
  for (uint32_t i = 0; i < samples; ++i) data[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
  // An output stream creates the file but not its missing folders.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus 2 bytes a
  // sample. For 0.5 s that is 11025 samples, so 36 + 22050 = 22086.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(samples * 2));
}

class AudioPlayerTest : public render_test::ResourceFolderTest {
 protected:
  // The driver is chosen before the player exists; the 0 keeps a driver already set in the
  // environment.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ResourceFolderTest::SetUp();
    player_ = tree_.get_root()->create_child<AudioStreamPlayer>();
    player_->finished.connect([this] { ++finished_; });
  }
  void TearDown() override {
    // The headless flag is static, so it would carry over into the next case.
    Engine::set_headless(false);
    ResourceFolderTest::TearDown();
  }
  // Runs frames in real time until the player stops or the time is up.
  void run_until_quiet(double seconds) {
    // Counts nominal 10 ms steps, so 5.0 allows at most 500 rounds; the sleeps themselves may take
    // longer.
    for (int waited = 0; player_->is_playing() && waited < seconds * 1000; waited += 10) {
      SDL_Delay(10);
      tree_.advance_frame(0.01);
    }
    // One more frame, so that an end reported only in the frame after playback stops is still
    // counted.
    tree_.advance_frame(0.01);
  }
  SceneTree tree_;
  AudioStreamPlayer* player_ = nullptr;
  int finished_ = 0;
};

}  // namespace

TEST_F(AudioPlayerTest, HeadlessIsSilentButStillFinishes) {
  write_tone(root_ / "resource/sound/sfx/click.wav", 0.5);
  Engine::set_headless(true);
  player_->set_stream_path("resource/sound/sfx/click");
  player_->play();
  EXPECT_FALSE(player_->is_playing());
  tree_.advance_frame(1.0 / 60.0);
  EXPECT_EQ(finished_, 1);
}

TEST_F(AudioPlayerTest, AMissingFileIsSilentWithOneErrorLine) {
  player_->set_stream_path("resource/sound/sfx/button/cancel_click.mp3");
  testing::internal::CaptureStderr();
  player_->play();
  tree_.advance_frame(1.0 / 60.0);
  player_->play();
  tree_.advance_frame(1.0 / 60.0);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(player_->is_playing());
  EXPECT_EQ(finished_, 2);
  size_t lines = 0;
  // Counts mentions of the name, which two plays of the same missing path must not double.
  for (size_t pos = errors.find("cancel_click"); pos != std::string::npos; pos = errors.find("cancel_click", pos + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 1u) << errors;
}

TEST_F(AudioPlayerTest, PlaysToTheEndAndStopCutsOff) {
  // Named .mp3 by the code, shipped as .wav: the file is still found.
  write_tone(root_ / "resource/sound/sfx/button/button_click.wav", 0.6);
  player_->set_stream_path("resource/sound/sfx/button/button_click.mp3");
  player_->set_volume_db(-6);
  player_->play();
  ASSERT_TRUE(player_->is_playing()) << "no audio device? SDL_AUDIODRIVER=" << SDL_GetCurrentAudioDriver();
  run_until_quiet(5.0);
  EXPECT_FALSE(player_->is_playing());
  EXPECT_EQ(finished_, 1);

  player_->play();
  EXPECT_TRUE(player_->is_playing());
  player_->stop();
  EXPECT_FALSE(player_->is_playing());
  // Already stopped, so the loop is skipped and just its closing frame runs, where a wrong end
  // would show.
  run_until_quiet(0.1);
  EXPECT_EQ(finished_, 1) << "a stopped sound does not report an end";
}

TEST_F(AudioPlayerTest, PlayRestartsAndLoopsKeepGoing) {
  write_tone(root_ / "resource/sound/sfx/environment/rain.wav", 0.1);
  player_->set_stream_path("resource/sound/sfx/environment/rain");
  player_->set_loop(true);
  player_->play();
  ASSERT_TRUE(player_->is_playing());
  // At least 300 ms, about three lengths of the 0.1 s tone, so an unlooped sound would have ended.
  for (int i = 0; i < 30; ++i) {
    SDL_Delay(10);
    tree_.advance_frame(0.01);
  }
  EXPECT_TRUE(player_->is_playing());
  player_->play();
  EXPECT_TRUE(player_->is_playing());
  EXPECT_EQ(finished_, 0);
  player_->stop();
}

// A player with nothing playing leaves the frame's pass; played, it comes back to see its end.
TEST_F(AudioPlayerTest, AQuietPlayerRestsOffThePassUntilPlayed) {
  write_tone(root_ / "resource/sound/sfx/button/button_click.wav", 0.2);
  player_->set_stream_path("resource/sound/sfx/button/button_click.mp3");
  // The new player needs a frame before it is seen off the pass.
  tree_.advance_frame(0.01);
  EXPECT_EQ(tree_.get_pass_node_count(NodeCallback::PROCESS), 0u);
  player_->play();
  ASSERT_TRUE(player_->is_playing()) << "no audio device? SDL_AUDIODRIVER=" << SDL_GetCurrentAudioDriver();
  EXPECT_EQ(tree_.get_pass_node_count(NodeCallback::PROCESS), 1u);
  run_until_quiet(5.0);
  EXPECT_FALSE(player_->is_playing());
  EXPECT_EQ(finished_, 1);
  tree_.advance_frame(0.01);
  EXPECT_EQ(tree_.get_pass_node_count(NodeCallback::PROCESS), 0u);
}
