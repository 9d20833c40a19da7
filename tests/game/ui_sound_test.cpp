#include <gtest/gtest.h>

#include <set>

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
    EXPECT_EQ(expected.size(), size);
    EXPECT_EQ(drawn_paths(pool, 200), expected);
  }
  EXPECT_EQ(GlobalSound::instance().get_sfx_stream("ATTACK"), nullptr);
}

TEST_F(SoundTest, BackgroundMusicNeverStarts) {
  GlobalSound& sound = GlobalSound::instance();
  sound.play_BGM();
  tree_.advance_frame(1.0 / 60.0);
  for (engine::Node* child : sound.get_children()) {
    EXPECT_FALSE(static_cast<engine::AudioStreamPlayer*>(child)->is_playing()) << child->get_name();
  }
  EXPECT_EQ(sound.get_button_click_player().get_stream()->get_path(), GlobalSound::BUTTON_CLICK_SOUND_PATH);
}

}  // namespace
}  // namespace sandtable
