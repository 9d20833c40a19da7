#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/state/tree_singleton.h"

namespace engine {
class AudioStream;
class AudioStreamPlayer;
}  // namespace engine

namespace sandtable {

// The shared sounds: pools of battle effects that each play draws from, the start-game
// sound and the button click. Background music is switched off.
class GlobalSound : public engine::Node, public TreeSingleton<GlobalSound> {
 public:
  static constexpr const char* START_GAME_SOUND_PATH = "resource/sound/sfx/start_game.wav";
  static constexpr const char* BUTTON_CLICK_SOUND_PATH = "resource/sound/sfx/button/button_click.mp3";

  GlobalSound();
  std::string get_class() const override { return "GlobalSound"; }

  // A sound of the pool, every one equally likely; null for a name that is no pool.
  std::shared_ptr<engine::AudioStream> get_sfx_stream(std::string_view pool) const;
  void play_sfx_start_game();
  void play_sfx_button_click();
  void play_BGM() {}

  const engine::AudioStreamPlayer& get_start_game_player() const { return *start_game_player_node; }
  const engine::AudioStreamPlayer& get_button_click_player() const { return *button_click_player_node; }

 private:
  std::map<std::string, std::vector<std::shared_ptr<engine::AudioStream>>, std::less<>> sfx_stream_dic;
  engine::AudioStreamPlayer* bgm_player_node = nullptr;
  engine::AudioStreamPlayer* start_game_player_node = nullptr;
  engine::AudioStreamPlayer* button_click_player_node = nullptr;
};

}  // namespace sandtable
