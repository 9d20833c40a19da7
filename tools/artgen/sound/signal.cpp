/*
 * Carries a synthesized sound from raw noise to 16-bit samples. noise_burst() fills a Signal,
 * mix_into() layers signals, make_loop() closes one into a cycle, and finish() comes last because
 * it fixes the level and rounds. Before finish() the samples may run past 1, since it rescales
 * everything to the loudest one.
 */
#include "tools/artgen/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/sound/sound_set.h"

namespace artgen::sound {

std::size_t sample_count(double seconds) {
  // Negative times count as 0, and 0.002 s is 88.2, which rounds to 88 samples.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * SAMPLE_RATE));
}

double seconds_at(std::size_t sample) { return static_cast<double>(sample) / SAMPLE_RATE; }

void Biquad::retune(double frequency_hz, double q) {
  // `q` must be above 0 and the frequency between 0 and half of SAMPLE_RATE (22050 Hz) for the
  // filter to settle. Dividing by a0 here spares process() a division per sample.
  const double omega = 2.0 * std::numbers::pi * frequency_hz / SAMPLE_RATE;
  const double cos_omega = std::cos(omega);
  const double alpha = std::sin(omega) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (shape_) {
    case Shape::LOWPASS:
      b0_ = b2_ = (1.0 - cos_omega) / 2.0 / a0;
      b1_ = (1.0 - cos_omega) / a0;
      break;
    case Shape::HIGHPASS:
      b0_ = b2_ = (1.0 + cos_omega) / 2.0 / a0;
      b1_ = -(1.0 + cos_omega) / a0;
      break;
    case Shape::BANDPASS:  // 0 dB at the centre
      b0_ = alpha / a0;
      b1_ = 0.0;
      b2_ = -alpha / a0;
      break;
  }
  a1_ = -2.0 * cos_omega / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double in) {
  const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = out;
  return out;
}

// 6.9078 is ln 1000; after half of `ring_seconds` about 0.032 of the level is left.
double decay(double seconds, double ring_seconds) { return std::exp(-6.9078 * seconds / ring_seconds); }

void mix_into(Signal& into, const Signal& part, std::size_t offset, double gain) {
  if (into.size() < offset + part.size()) into.resize(offset + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) into[offset + i] += gain * part[i];
}

// `filter` is a copy and starts from the state it was passed with, while `noise` is shared: a
// burst moves the caller's sequence on, so the order of bursts is part of the sound.
Signal noise_burst(Noise& noise, Biquad filter, double seconds, double ring_seconds) {
  Signal burst(sample_count(seconds));
  for (std::size_t i = 0; i < burst.size(); ++i)
    burst[i] = filter.process(noise.next()) * decay(seconds_at(i), ring_seconds);
  return burst;
}

Signal make_loop(const Signal& signal, double crossfade_seconds, double search_seconds) {
  const std::size_t fade = sample_count(crossfade_seconds);
  const std::size_t search = sample_count(search_seconds);
  if (signal.size() < fade + search + 2) return signal;
  std::size_t cut = signal.size() - fade;
  double quietest = std::abs(signal[cut - 1]) + std::abs(signal[cut]);
  // The size check above keeps `at - 1` inside the signal, and each cut leaves at least `fade`
  // samples behind it for the tail.
  for (std::size_t at = signal.size() - fade - search; at < signal.size() - fade; ++at) {
    const double seam = std::abs(signal[at - 1]) + std::abs(signal[at]);
    if (seam < quietest) {
      quietest = seam;
      cut = at;
    }
  }
  // Equal power, as head and tail are unrelated noise.
  Signal loop(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(cut));
  // At i = 0 the result is signal[cut] alone, the sample that followed the loop's last one, so the
  // wrap runs on as in the original; the head then takes over.
  for (std::size_t i = 0; i < fade; ++i) {
    const double angle = std::numbers::pi / 2.0 * static_cast<double>(i) / static_cast<double>(fade);
    loop[i] = loop[i] * std::sin(angle) + signal[cut + i] * std::cos(angle);
  }
  return loop;
}

std::vector<std::int16_t> finish(Signal signal, bool loops, double target_peak) {
  if (!loops) {
    const std::size_t fade_in = std::min(sample_count(FADE_IN_SECONDS), signal.size());
    const std::size_t fade_out = std::min(sample_count(FADE_OUT_SECONDS), signal.size());
    auto raised_cosine = [](std::size_t step, std::size_t steps) {
      return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps));
    };
    for (std::size_t i = 0; i < fade_in; ++i) signal[i] *= raised_cosine(i, fade_in);
    for (std::size_t i = 0; i < fade_out; ++i) signal[signal.size() - 1 - i] *= raised_cosine(i, fade_out);
  }
  // Measured after the fades, so a peak they removed does not hold the level down. Silence stays
  // silent instead of dividing by 0.
  double peak = 0.0;
  for (double sample : signal) peak = std::max(peak, std::abs(sample));
  if (peak > 0.0)
    for (double& sample : signal) sample *= target_peak / peak;
  std::vector<std::int16_t> samples(signal.size());
  // A target peak of at most 1 keeps the result within 16 bits; 0.501 gives 16422.
  std::transform(signal.begin(), signal.end(), samples.begin(),
                 [](double sample) { return static_cast<std::int16_t>(std::lround(sample * 32767.0)); });
  return samples;
}

}  // namespace artgen::sound
