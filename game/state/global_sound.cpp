/*
 * Loads the sound pools once, at construction, and afterwards hands out shared streams from them.
 * The start-game and click sounds have players of their own, while a pool's stream is returned for
 * the caller to play.
 */
#include "game/state/global_sound.h"

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/state/common_utils.h"
#include "game/state/sound_constants.h"

namespace sandtable {

namespace {

engine::AudioStreamPlayer* add_player(engine::Node& parent, const char* name, const char* stream_path) {
  auto* player = parent.create_child<engine::AudioStreamPlayer>();
  player->set_name(name);
  // The music player passes null and so is left without a stream.
  if (stream_path) player->set_stream_path(stream_path);
  return player;
}

}  // namespace

GlobalSound::GlobalSound() : Node("GlobalSound") {
  bgm_player_node = add_player(*this, "BGM", nullptr);
  start_game_player_node = add_player(*this, "StartGameSFX", START_GAME_SOUND_PATH);
  button_click_player_node = add_player(*this, "ButtonClickSFX", BUTTON_CLICK_SOUND_PATH);
  for (const engine::DictionaryEntry& pool : SoundConstants::SFX_STREAM_PATH_DIC()) {
    // The entry is made even when the path list is empty; get_sfx_stream treats such a pool like
    // an unknown name.
    std::vector<std::shared_ptr<engine::AudioStream>>& streams = sfx_stream_dic[pool.key.as_string()];
    for (const engine::Variant& path : pool.value.as_array())
      streams.push_back(engine::load_audio_stream(path.as_string()));
  }
}

std::shared_ptr<engine::AudioStream> GlobalSound::get_sfx_stream(std::string_view pool) const {
  const auto found = sfx_stream_dic.find(pool);
  if (found == sfx_stream_dic.end() || found->second.empty()) {
    engine::print_error("没有这种音效: ", pool);
    return nullptr;
  }
  const std::vector<std::shared_ptr<engine::AudioStream>>& streams = found->second;
  // The remainder keeps the index in range: a draw of 7 from three streams gives index 1. The
  // emptiness test above is what prevents a division by zero.
  return streams[CommonUtils::cosmetic_random().randi() % streams.size()];
}

void GlobalSound::play_sfx_start_game() { start_game_player_node->play(); }

void GlobalSound::play_sfx_button_click() { button_click_player_node->play(); }

}  // namespace sandtable
