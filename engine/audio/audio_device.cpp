/*
 * Opens SDL audio and puts one SoundMixer between the game's sounds and the output. Output is
 * pulled in one of two ways: SDL calls feed() once ensure_open() has hooked it, or the caller uses
 * capture() after open_for_capture(). feeding_ tells the two apart, and mutex_ keeps rendering
 * from overlapping with changes to the sounds.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/engine_settings.h"

namespace engine {

namespace {
// Sample frames per device buffer; at 48000 frames a second, 1024 last about 21 ms.
constexpr int kBufferFrames = 1024;
}

AudioDevice& AudioDevice::instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::~AudioDevice() {
  if (!mixer_) return;
  // Unhooked first, because feed() uses mixer_, which is destroyed after this body.
  if (feeding_) Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::open_decoder(SoundMixer::Settings settings) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    print_error("no sound: SDL audio cannot start (", SDL_GetError(), ")");
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, settings.channels, kBufferFrames) != 0) {
    print_error("no sound: no audio device (", Mix_GetError(), ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sounds decode to the device's own layout, which the mixer then reads as it is.
  Uint16 format = 0;
  // Overwrites the requested rate and channel count with those actually opened, so the mixer must
  // be built after this call.
  Mix_QuerySpec(&settings.sample_rate, &format, &settings.channels);
  mixer_ = std::make_unique<SoundMixer>(settings);
  return true;
}

bool AudioDevice::ensure_open() {
  if (mixer_) return true;
  if (Engine::is_headless()) {
    static bool told = false;
    if (!std::exchange(told, true)) print_debug("sound off: headless run");
    return false;
  }
  // tried_ makes a failed attempt final, so later sounds do not retry or print again. The hook
  // comes after open_decoder() because feed() uses mixer_ without a null test.
  if (std::exchange(tried_, true) || !open_decoder(SoundMixer::Settings{})) return false;
  Mix_HookMusic(&AudioDevice::feed, this);
  feeding_ = true;
  return true;
}

bool AudioDevice::open_for_capture(const SoundMixer::Settings& settings) {
  // An earlier capture opening counts as success; a device already fed by SDL does not.
  if (mixer_) return !feeding_;
  tried_ = true;
  return open_decoder(settings);
}

void AudioDevice::capture(int16_t* out, size_t frames) {
  const std::lock_guard lock(mutex_);
  // Otherwise out is left untouched.
  if (mixer_ && !feeding_) mixer_->render(out, frames);
}

void AudioDevice::feed(void* device, uint8_t* stream, int bytes) {
  auto& self = *static_cast<AudioDevice*>(device);
  const std::lock_guard lock(self.mutex_);
  // With two channels a frame is 4 bytes, so a 4096-byte request renders 1024 frames.
  const auto frame_bytes = static_cast<size_t>(self.mixer_->settings().channels) * sizeof(int16_t);
  self.mixer_->render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / frame_bytes);
}

AudioDevice::Playback AudioDevice::play(Mix_Chunk* samples, bool loop, double volume) {
  if (!mixer_ || !samples) return {};
  const std::lock_guard lock(mutex_);
  const auto frame_bytes = static_cast<size_t>(mixer_->settings().channels) * sizeof(int16_t);
  // Points into the chunk's own buffer without copying; alen is in bytes, and the division drops
  // any partial frame.
  const SoundSamples decoded{reinterpret_cast<const int16_t*>(samples->abuf), samples->alen / frame_bytes};
  return Playback{mixer_->play(decoded, volume, loop)};
}

bool AudioDevice::is_playing(const Playback& playback) const {
  const std::lock_guard lock(mutex_);
  return mixer_ && mixer_->is_playing(playback.serial);
}

void AudioDevice::stop(const Playback& playback) {
  const std::lock_guard lock(mutex_);
  if (mixer_) mixer_->stop(playback.serial);
}

void AudioDevice::set_volume(const Playback& playback, double volume) {
  const std::lock_guard lock(mutex_);
  if (mixer_) mixer_->set_gain(playback.serial, volume);
}

}  // namespace engine
