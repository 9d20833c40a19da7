#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"

// Small building blocks of the synthesized sounds: buffers of samples in [-1, 1] and the
// noise, filters and envelopes that shape them.
namespace artgen::sound {

using Signal = std::vector<double>;

std::size_t sample_count(double seconds);
double seconds_at(std::size_t sample);

// White noise in [-1, 1) from a seed: the only source of chance in a sound.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : random_(seed) {}
  double next() { return random_.randf_range(-1.0, 1.0); }
  double uniform(double from, double to) { return random_.randf_range(from, to); }

 private:
  engine::Random random_;
};

// A second-order filter (the usual audio-cookbook forms); retune() keeps its state,
// so a sweep stays smooth.
class Biquad {
 public:
  enum class Shape { LOWPASS, HIGHPASS, BANDPASS };
  Biquad(Shape shape, double frequency_hz, double q) : shape_(shape) { retune(frequency_hz, q); }
  void retune(double frequency_hz, double q);
  double process(double in);

 private:
  Shape shape_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Falls to -60 dB (a thousandth) after `ring_seconds`.
double decay(double seconds, double ring_seconds);

// Adds `part` times `gain` into `into` from sample `offset` on, growing `into` as needed.
void mix_into(Signal& into, const Signal& part, std::size_t offset = 0, double gain = 1.0);

// Noise through a filter, shaped by a decay: the burst of a strike, a snap, a scuff.
Signal noise_burst(Noise& noise, Biquad filter, double seconds, double ring_seconds);

// Makes a sound seamless when played in a loop: the tail is cross-faded over the head, and
// the cut falls where both sides of the seam are nearest zero, so even a single play starts
// and ends quietly. The cut is sought in the `search_seconds` before the last
// `crossfade_seconds`; the loop is that much shorter than `signal`.
Signal make_loop(const Signal& signal, double crossfade_seconds, double search_seconds);

// Fades the ends of a one-shot sound so it starts and stops without a click, scales the
// peak to `peak` (a gain of full scale) and rounds to 16 bits.
std::vector<std::int16_t> finish(Signal signal, bool loops, double peak);
inline constexpr double FADE_IN_SECONDS = 0.002;
inline constexpr double FADE_OUT_SECONDS = 0.015;

}  // namespace artgen::sound
