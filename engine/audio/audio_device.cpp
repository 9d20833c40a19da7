#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/engine_settings.h"

namespace engine {

namespace {
constexpr int kStartChannels = 32;
}

AudioDevice& AudioDevice::instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::ensure_open() {
  if (open_) return true;
  if (Engine::is_headless()) {
    static bool told = false;
    if (!std::exchange(told, true)) print_debug("sound off: headless run");
    return false;
  }
  if (tried_) return false;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    print_error("no sound: SDL audio cannot start (", SDL_GetError(), ")");
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    print_error("no sound: no audio device (", Mix_GetError(), ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  channel_serials_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
  open_ = true;
  return true;
}

AudioDevice::Playback AudioDevice::play(Mix_Chunk* samples, bool loop, double volume) {
  if (!open_ || !samples) return {};
  int channel = Mix_PlayChannel(-1, samples, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: make room rather than drop the sound.
    const int count = static_cast<int>(channel_serials_.size());
    channel_serials_.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
    channel = Mix_PlayChannel(-1, samples, loop ? -1 : 0);
    if (channel < 0) return {};
  }
  const Playback playback{channel, next_serial_++};
  channel_serials_[static_cast<size_t>(channel)] = playback.serial;
  set_volume(playback, volume);
  return playback;
}

bool AudioDevice::owns(const Playback& playback) const {
  return open_ && playback.channel >= 0 && static_cast<size_t>(playback.channel) < channel_serials_.size() &&
         channel_serials_[static_cast<size_t>(playback.channel)] == playback.serial;
}

bool AudioDevice::is_playing(const Playback& playback) const {
  return owns(playback) && Mix_Playing(playback.channel) != 0;
}

void AudioDevice::stop(const Playback& playback) {
  if (owns(playback)) Mix_HaltChannel(playback.channel);
}

void AudioDevice::set_volume(const Playback& playback, double volume) {
  if (owns(playback)) Mix_Volume(playback.channel, static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace engine
