/*
 * Checks which sound files the shared GlobalSound hands out and which of its players it starts.
 * One test compares repeated draws with the path table; the other compares play counts before and
 * after a call, so counts left by earlier tests do not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_sound.h"
#include "game/state/sound_constants.h"
#include "state_fixture.h"

namespace sandtable {
namespace {

class SoundTest : public test_support::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Engine::set_headless(true);
  }
  // The pool must be a known name: an unknown one gives a null stream, and the stream is
  // dereferenced here without a check.
  static std::set<std::string> drawn_paths(std::string_view pool, int draws) {
    std::set<std::string> paths;
    for (int i = 0; i < draws; ++i) paths.insert(GlobalSound::instance().get_sfx_stream(pool)->get_path());
    return paths;
  }
  engine::SceneTree tree_;
};

TEST_F(SoundTest, EachPlayDrawsFromItsOwnPool) {
  namespace Pool = SoundConstants::SFX_DETAIL_TYPE_ENUM;
  const std::pair<std::string_view, size_t> pools[] = {{Pool::BOW_DRAW, 2},
                                                       {Pool::BOW_ATTACK, 3},
                                                       {Pool::CROSSBOW_ATTACK, 3},
                                                       {Pool::DEFAULT_ATTACK, 5},
                                                       {Pool::BODY_FALL, 5}};
  for (const auto& [pool, size] : pools) {
    SCOPED_TRACE(pool);
    std::set<std::string> expected;
    for (const engine::Variant& path : SoundConstants::SFX_STREAM_PATH_DIC().get(pool).as_array()) {
      expected.insert(path.as_string());
    }
    // A set drops repeats, so a path listed twice in the table shows up here as a size too small.
    EXPECT_EQ(expected.size(), size);
    // With even draws from five paths, the chance that 200 draws miss one of them is about 2 in
    // 10^19, so a missing path means it cannot be drawn.
    EXPECT_EQ(drawn_paths(pool, 200), expected);
  }
  EXPECT_EQ(GlobalSound::instance().get_sfx_stream("ATTACK"), nullptr);
}

// Without a device every sound ends with its frame, so what counts is what was asked of the
// players: no stream for the music and no play call on any player.
TEST_F(SoundTest, BackgroundMusicNeverStarts) {
  GlobalSound& sound = GlobalSound::instance();
  const auto play_counts = [&sound] {
    std::map<std::string, uint64_t> counts;
    // The cast below is unchecked and holds only while each child is an audio player.
    for (engine::Node* child : sound.get_children())
      counts[child->get_name()] = static_cast<engine::AudioStreamPlayer*>(child)->get_play_count();
    return counts;
  };
  const std::map<std::string, uint64_t> before = play_counts();
  ASSERT_EQ(before.size(), 3u);
  sound.play_BGM();
  EXPECT_EQ(play_counts(), before);
  const auto* bgm = dynamic_cast<engine::AudioStreamPlayer*>(sound.get_node("BGM"));
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->get_stream(), nullptr);

  sound.play_sfx_button_click();
  EXPECT_EQ(sound.get_button_click_player().get_play_count(), before.at("ButtonClickSFX") + 1);
  EXPECT_EQ(sound.get_button_click_player().get_stream()->get_path(), GlobalSound::BUTTON_CLICK_SOUND_PATH);
}

}  // namespace
}  // namespace sandtable
