#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded samples of one sound: interleaved signed 16-bit frames in the mixer's channel
// layout. The mixer reads them in place; their owner keeps them alive while they play.
struct SoundSamples {
  const int16_t* data = nullptr;
  size_t frames = 0;
};

// Sums the sounds under way into one output that never clips: each sound at its own gain,
// then a master gain, a peak limiter that rides the gain down when many sounds pile up, and
// a soft ceiling below full scale for what the limiter's attack lets through. A crowd of
// the same sound is capped: past the cap the oldest instance fades out to make room.
class SoundMixer {
 public:
  struct Settings {
    int channels = 2;
    int sample_rate = 44100;
    double master_gain = 0.7;
    int instances_per_sound = 4;
    int max_voices = 48;
    // Off only to hear the plain sum, as a reference for measuring the mix.
    bool limit = true;
  };

  explicit SoundMixer(Settings settings);

  // A serial that names the sound while it plays; 0 when it cannot be played.
  uint64_t play(SoundSamples samples, double gain, bool loop);
  bool is_playing(uint64_t serial) const;
  // Fades out within a few milliseconds, so a stop never clicks.
  void stop(uint64_t serial);
  void set_gain(uint64_t serial, double gain);

  // Writes `frames` frames of interleaved output.
  void render(int16_t* out, size_t frames);

  const Settings& settings() const { return settings_; }
  size_t voice_count() const { return voices_.size(); }

 private:
  struct Voice {
    SoundSamples samples;
    uint64_t serial = 0;
    size_t position = 0;
    double gain = 1.0;
    double fade = 1.0;  // falls to 0 once the voice has yielded or was stopped
    bool loop = false;
    bool releasing = false;
  };

  Voice* find(uint64_t serial);
  const Voice* find(uint64_t serial) const;
  void make_room_for(const SoundSamples& samples);
  double limited(double sample, double gain_reduction) const;
  double next_gain_reduction(double peak);

  Settings settings_;
  std::vector<Voice> voices_;
  std::vector<double> mix_;  // one frame summed in floating point
  uint64_t next_serial_ = 1;
  double envelope_ = 0.0;
  double attack_ = 0.0;
  double release_ = 0.0;
  double fade_step_ = 0.0;
};

}  // namespace engine
