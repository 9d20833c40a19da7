#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/sound_mixer.h"

struct Mix_Chunk;

namespace engine {

// The sound device, opened on the first sound. Every sound goes through one SoundMixer, so
// the output never clips however many play at once. Headless runs and machines without a
// device stay silent; the reason is printed once.
class AudioDevice {
 public:
  static AudioDevice& instance();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the device if it is not yet open; false when there is none to be had.
  bool ensure_open();

  // For tools that measure the mix of a headless run: sounds decode and mix as in play, but
  // nothing feeds a device; the caller pulls the output with capture(). Takes the audio
  // driver the environment names (the dummy one will do).
  bool open_for_capture(const SoundMixer::Settings& settings);
  void capture(int16_t* out, size_t frames);

  // A sound under way; 0 names none.
  struct Playback {
    uint64_t serial = 0;
  };
  // An invalid playback when the sound cannot be played.
  Playback play(Mix_Chunk* samples, bool loop, double volume);
  bool is_playing(const Playback& playback) const;
  void stop(const Playback& playback);
  // 0 is silent, 1 is full volume.
  void set_volume(const Playback& playback, double volume);

 private:
  AudioDevice() = default;
  bool open_decoder(SoundMixer::Settings settings);
  static void feed(void* device, uint8_t* stream, int bytes);

  std::unique_ptr<SoundMixer> mixer_;
  // The device's thread mixes while the game starts and stops sounds.
  mutable std::mutex mutex_;
  bool tried_ = false;
  bool feeding_ = false;
};

}  // namespace engine
