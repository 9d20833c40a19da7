/*
 * Mixes the active voices into interleaved 16-bit output, one block per render call. Play, stop
 * and gain calls only edit the voice list; positions and fades advance inside render, which also
 * drops voices that have ended. The voice list, the limiter envelope and the serial counter carry
 * over between calls. Nothing here takes a lock, so calls on one mixer must not overlap.
 */
#include "engine/audio/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The limiter holds peaks to this level; it reacts within a millisecond and lets go slowly,
// so a volley ducks the mix for a moment instead of crackling.
constexpr double kLimitLevel = 0.75;
constexpr double kAttackSeconds = 0.001;
constexpr double kReleaseSeconds = 0.15;
// Above the knee the soft ceiling bends peaks towards a level it never reaches.
constexpr double kKnee = 0.8;
constexpr double kCeiling = 0.98;
constexpr double kFadeSeconds = 0.005;
constexpr double kFullScale = 32767.0;

// The share of the remaining distance that an exponential follower covers per frame, so about 63%
// is covered after the given time. At 44100 Hz, 0.001 s gives about 0.0224 and 0.15 s about
// 0.00015.
double coefficient(double seconds, int sample_rate) { return 1.0 - std::exp(-1.0 / (seconds * sample_rate)); }

}  // namespace

SoundMixer::SoundMixer(Settings settings)
    : settings_(settings),
      attack_(coefficient(kAttackSeconds, settings.sample_rate)),
      release_(coefficient(kReleaseSeconds, settings.sample_rate)),
      fade_step_(1.0 / (kFadeSeconds * settings.sample_rate)) {
  voices_.reserve(static_cast<size_t>(std::min(settings_.max_voices, 64)));
}

SoundMixer::Voice* SoundMixer::find(uint64_t serial) {
  for (Voice& voice : voices_)
    if (voice.serial == serial) return &voice;
  return nullptr;
}

const SoundMixer::Voice* SoundMixer::find(uint64_t serial) const {
  return const_cast<SoundMixer*>(this)->find(serial);
}

// Applies two limits in turn. Voices already fading do not count towards the instance cap, so with
// a cap of 4 the fifth play sets the oldest of the four fading. The total cap instead erases a
// voice at once, without a fade.
void SoundMixer::make_room_for(const SoundSamples& samples) {
  Voice* oldest_same = nullptr;
  int same = 0;
  for (Voice& voice : voices_) {
    if (voice.releasing || voice.samples.data != samples.data) continue;
    ++same;
    if (!oldest_same || voice.serial < oldest_same->serial) oldest_same = &voice;
  }
  if (oldest_same && same >= settings_.instances_per_sound) oldest_same->releasing = true;
  if (static_cast<int>(voices_.size()) < settings_.max_voices) return;
  // Full: a fading voice goes first, else the oldest sound that does not loop.
  auto cut = voices_.end();
  for (auto voice = voices_.begin(); voice != voices_.end(); ++voice) {
    if (voice->loop && !voice->releasing) continue;
    const bool better = cut == voices_.end() || voice->releasing > cut->releasing ||
                        (voice->releasing == cut->releasing && voice->serial < cut->serial);
    if (better) cut = voice;
  }
  if (cut != voices_.end()) voices_.erase(cut);
}

uint64_t SoundMixer::play(SoundSamples samples, double gain, bool loop) {
  if (!samples.data || samples.frames == 0) return 0;
  make_room_for(samples);
  // Still full when the voices all loop and none is fading: the new sound is refused rather than a
  // loop cut.
  if (static_cast<int>(voices_.size()) >= settings_.max_voices) return 0;
  Voice voice;
  voice.samples = samples;
  // Serials start at 1 and rise, so 0 is free to mean failure and a lower serial means an older
  // voice.
  voice.serial = next_serial_++;
  voice.gain = std::clamp(gain, 0.0, 1.0);
  voice.loop = loop;
  voices_.push_back(voice);
  return voice.serial;
}

bool SoundMixer::is_playing(uint64_t serial) const {
  const Voice* voice = find(serial);
  // A fading voice is still in the list, but it counts as ended from the moment it is told to
  // stop.
  return voice && !voice->releasing;
}

void SoundMixer::stop(uint64_t serial) {
  if (Voice* voice = find(serial)) voice->releasing = true;
}

void SoundMixer::set_gain(uint64_t serial, double gain) {
  if (Voice* voice = find(serial)) voice->gain = std::clamp(gain, 0.0, 1.0);
}

// Must run once per frame, in order, because the envelope carries over from the frame before. An
// envelope of 1.5 gives a gain of 0.5.
double SoundMixer::next_gain_reduction(double peak) {
  envelope_ += (peak - envelope_) * (peak > envelope_ ? attack_ : release_);
  return envelope_ > kLimitLevel ? kLimitLevel / envelope_ : 1.0;
}

double SoundMixer::limited(double sample, double gain_reduction) const {
  const double level = std::abs(sample * gain_reduction);
  if (level <= kKnee) return sample * gain_reduction;
  // The slope of tanh at zero is 1, so the curve leaves the straight part at the knee without a
  // corner. A level of 1.5 comes out at about 0.98.
  const double bent = kKnee + (kCeiling - kKnee) * std::tanh((level - kKnee) / (kCeiling - kKnee));
  return std::copysign(bent, sample);
}

void SoundMixer::render(int16_t* out, size_t frames) {
  const auto channels = static_cast<size_t>(settings_.channels);
  mix_.assign(frames * channels, 0.0);
  for (Voice& voice : voices_) {
    const int16_t* data = voice.samples.data;
    for (size_t frame = 0; frame < frames; ++frame) {
      if (voice.position >= voice.samples.frames) {
        if (!voice.loop) break;
        voice.position = 0;
      }
      if (voice.releasing) {
        // At 44100 Hz the step is 1 / 220.5, so a full fade reaches zero on its 221st frame.
        voice.fade -= fade_step_;
        if (voice.fade <= 0.0) break;
      }
      const double gain = voice.gain * voice.fade / kFullScale;
      const int16_t* in = data + voice.position * channels;
      double* sum = mix_.data() + frame * channels;
      for (size_t channel = 0; channel < channels; ++channel) sum[channel] += in[channel] * gain;
      ++voice.position;
    }
  }
  // A looping voice that stopped exactly at its end is kept; the next render wraps it to the
  // start.
  std::erase_if(voices_, [](const Voice& voice) {
    return voice.fade <= 0.0 || (!voice.loop && voice.position >= voice.samples.frames);
  });

  for (size_t frame = 0; frame < frames; ++frame) {
    double* sum = mix_.data() + frame * channels;
    double peak = 0.0;
    for (size_t channel = 0; channel < channels; ++channel) {
      sum[channel] *= settings_.master_gain;
      peak = std::max(peak, std::abs(sum[channel]));
    }
    // One gain serves all channels of the frame, which keeps the balance between them.
    const double gain_reduction = settings_.limit ? next_gain_reduction(peak) : 1.0;
    for (size_t channel = 0; channel < channels; ++channel) {
      const double sample = settings_.limit ? limited(sum[channel], gain_reduction) : sum[channel];
      out[frame * channels + channel] = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * kFullScale));
    }
  }
}

}  // namespace engine
