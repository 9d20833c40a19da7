#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The sound device, opened on the first sound. Headless runs and machines without a
// device stay silent; the reason is printed once.
class AudioDevice {
 public:
  static AudioDevice& instance();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the device if it is not yet open; false when there is none to be had.
  bool ensure_open();

  // A sound under way; a channel reused by a later sound no longer counts as this one.
  struct Playback {
    int channel = -1;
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
  bool owns(const Playback& playback) const;

  bool open_ = false;
  bool tried_ = false;
  std::vector<uint64_t> channel_serials_;
  uint64_t next_serial_ = 1;
};

}  // namespace engine
