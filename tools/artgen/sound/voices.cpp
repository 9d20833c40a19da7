/*
 * Renders each kind of recipe into a raw signal by layering decaying sines and filtered noise.
 * render() picks the render_kind() overload for the recipe's type; levels inside it only matter
 * against each other, as peak_gain() supplies the final peak. Kinds with a seed draw all their
 * chance from one Noise, so adding, removing or reordering a draw changes everything that follows
 * it.
 */
#include "tools/artgen/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/sound/sound_set.h"

namespace artgen::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
using Shape = Biquad::Shape;

// One decaying sine of a struck or plucked body.
struct Partial {
  double hz;
  // Weight against the other partials, not a final loudness.
  double level;
  // Time to fall to -60 dB; must be above 0, as decay() divides by it.
  double ring_seconds;
  // In radians; at 0 the sine starts from silence, otherwise it may start with a jump unless an
  // attack covers it.
  double phase = 0.0;
};

// Partials sounding together, each fading by itself; the short attack keeps a late onset clean.
Signal ring(const std::vector<Partial>& partials, double seconds, double attack_seconds) {
  Signal out(sample_count(seconds), 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = seconds_at(i);
    // An attack of 0 means full level from the first sample.
    const double attack = attack_seconds > 0.0 ? std::min(1.0, t / attack_seconds) : 1.0;
    for (const Partial& partial : partials)
      out[i] += attack * partial.level * std::sin(kTwoPi * partial.hz * t + partial.phase) *
                decay(t, partial.ring_seconds);
  }
  return out;
}

// Rises over `attack_seconds` and falls to -60 dB at `ring_seconds`.
double swell(double t, double attack_seconds, double ring_seconds) {
  // Starts at 0 and, leaving the decay aside, reaches 63% at `attack_seconds`, which must be above
  // 0.
  return (1.0 - std::exp(-t / attack_seconds)) * decay(t, ring_seconds);
}

Sound render_kind(const Pluck& pluck) {
  Noise noise(pluck.seed);
  Signal bow(sample_count(pluck.seconds), 0.0);
  // Karplus-Strong: a burst of smoothed noise one period long circulates through an averaging loss.
  const auto period = static_cast<std::size_t>(std::max(2L, std::lround(SAMPLE_RATE / pluck.pitch_hz)));
  double smoothed = 0.0;
  // Fills one sample more than the period, because the loop below also reads `i - period - 1`. A
  // brightness of 1 leaves the noise unsmoothed; lower values dull it.
  for (std::size_t i = 0; i <= period && i < bow.size(); ++i) {
    smoothed += pluck.brightness * (noise.next() - smoothed);
    bow[i] = smoothed;
  }
  // Averaging two neighbours wears down high frequencies first, as in a real string. `sustain`
  // above 1 would make the slow part grow instead of fade.
  for (std::size_t i = period + 1; i < bow.size(); ++i)
    bow[i] = pluck.sustain * 0.5 * (bow[i - period] + bow[i - period - 1]);
  // The average passes a constant offset untouched, so the burst's mean would otherwise linger
  // under the note.
  Biquad no_offset(Shape::HIGHPASS, 40.0, 0.7);
  for (std::size_t i = 0; i < bow.size(); ++i)
    bow[i] = no_offset.process(bow[i]) * decay(seconds_at(i), pluck.seconds);

  mix_into(bow, noise_burst(noise, Biquad(Shape::HIGHPASS, 2500.0, 0.7), 0.04, 0.015), 0, pluck.snap_level);
  Biquad air(Shape::BANDPASS, 900.0, 1.5);
  for (std::size_t i = 0; i < bow.size(); ++i) {
    const double t = seconds_at(i);
    // The centre glides from 900 Hz to 350 Hz, passing 625 Hz halfway.
    air.retune(900.0 - 550.0 * t / pluck.seconds, 1.5);
    bow[i] += pluck.whoosh_level * air.process(noise.next()) * swell(t, 0.03, pluck.seconds * 0.8);
  }
  return {bow};
}

Sound render_kind(const Stretch& stretch) {
  Noise noise(stretch.seed);
  const std::size_t length = sample_count(stretch.seconds);
  Signal out(length, 0.0);
  Biquad friction(Shape::BANDPASS, 900.0, 1.5);
  double next_tick = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = seconds_at(i);
    // Runs from 0 to just under 1. At 0.9 the tension below is 0.93 * 0.5, about 0.46.
    const double drawn = t / stretch.seconds;
    // Tension builds while drawing and eases off over the last fifth, as the draw comes to rest.
    const double tension = std::pow(drawn, 0.7) * std::clamp((1.0 - drawn) / 0.2, 0.0, 1.0);
    if (t >= next_tick) {
      // Braces evaluate left to right, so these draws come in a fixed order and the sound repeats.
      const Partial creak{stretch.creak_hz * (1.0 + 0.15 * drawn) * noise.uniform(0.95, 1.05),
                          tension * noise.uniform(0.4, 1.0), 0.012, noise.uniform(0.0, kTwoPi)};
      // Writes ahead of `i`, which is why the friction below is added to `out` and not assigned.
      mix_into(out, ring({creak}, 0.02, 0.0005), i);
      const double rate = stretch.ticks_from_hz + (stretch.ticks_to_hz - stretch.ticks_from_hz) * drawn;
      // The gap varies around 1 / rate: at 10 ticks a second it lies between 0.06 and 0.14 s.
      next_tick = t + noise.uniform(0.6, 1.4) / rate;
    }
    friction.retune(900.0 + 900.0 * drawn, 1.5);
    out[i] += stretch.friction_level * tension * friction.process(noise.next());
  }
  // A creak started in the last 0.02 s has grown the buffer; cut it back.
  out.resize(length);
  return {out};
}

Sound render_kind(const Clang& clang) {
  Noise noise(clang.seed);
  // Modes of a free bar; each has a slightly detuned twin so the ring beats like a real blade.
  constexpr double kModes[] = {1.0, 2.756, 5.404, 8.933};
  std::vector<Partial> partials;
  double level = 1.0;
  // With a brightness of 0.5 the modes weigh 1, 0.5, 0.25 and 0.125; higher ones also die sooner,
  // the last after seconds / 3.1.
  for (std::size_t k = 0; k < std::size(kModes); ++k, level *= clang.brightness) {
    const double hz = clang.base_hz * kModes[k] * noise.uniform(0.99, 1.01);
    const double ring_seconds = clang.seconds / (1.0 + 0.7 * static_cast<double>(k));
    partials.push_back({hz, level, ring_seconds, noise.uniform(0.0, kTwoPi)});
    // The beat is 0.4% of the mode's pitch: a mode at 500 Hz throbs twice a second.
    partials.push_back({hz * 1.004, level * 0.6, ring_seconds, noise.uniform(0.0, kTwoPi)});
  }
  Signal out = ring(partials, clang.seconds, 0.0);
  mix_into(out, noise_burst(noise, Biquad(Shape::HIGHPASS, 3000.0, 0.7), 0.05, 0.02), 0, 0.8);
  mix_into(out, noise_burst(noise, Biquad(Shape::LOWPASS, 350.0, 0.7), 0.12, 0.06), 0, clang.thud_level);
  return {out};
}

// The low part of a fall: a sine whose pitch drops fast from `from_hz` towards `to_hz`.
Signal impact(double from_hz, double to_hz, double seconds) {
  Signal out(sample_count(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = seconds_at(i);
    // Phase is summed step by step because the pitch changes; sin(kTwoPi * hz * t) would bend it
    // wrongly. Going from 120 to 40 Hz, the pitch is about 69 Hz after 0.035 s.
    phase += kTwoPi * (to_hz + (from_hz - to_hz) * std::exp(-t / 0.035)) / SAMPLE_RATE;
    out[i] = std::sin(phase) * swell(t, 0.002, seconds * 0.5);
  }
  return out;
}

Sound render_kind(const Thump& thump) {
  Noise noise(thump.seed);
  Signal out = impact(thump.from_hz, thump.to_hz, thump.seconds);
  mix_into(out, noise_burst(noise, Biquad(Shape::LOWPASS, 800.0, 0.7), thump.seconds, 0.18), 0, thump.dirt_level);
  // The cast drops the fraction: a draw of 2.7 gives 5 clinks.
  for (int clink = 0, clinks = 3 + static_cast<int>(noise.uniform(0.0, 4.0)); clink < clinks; ++clink) {
    const Partial metal{noise.uniform(2200.0, 4200.0), noise.uniform(0.3, 1.0), 0.025};
    mix_into(out, ring({metal}, 0.04, 0.0005), sample_count(noise.uniform(0.03, 0.25)), thump.rattle_level);
  }
  // A bounce at or past the end would leave no time for its impact, so it is left out like a
  // bounce of 0.
  if (thump.bounce_seconds > 0.0 && thump.bounce_seconds < thump.seconds) {
    const double rest = thump.seconds - thump.bounce_seconds;
    mix_into(out, impact(thump.from_hz * 0.8, thump.to_hz, rest), sample_count(thump.bounce_seconds), 0.4);
  }
  // Clinks can end as late as 0.29 s, which would lengthen a shorter thump.
  out.resize(sample_count(thump.seconds));
  return {out};
}

Sound render_kind(const Click& click) {
  Noise noise(click.seed);
  // The tone is down to -60 dB halfway through and the overtone after a quarter, so the click ends
  // in near silence.
  const Partial tone{click.pitch_hz, 1.0, click.seconds * 0.5};
  const Partial overtone{click.pitch_hz * 2.7, click.overtone_level, click.seconds * 0.25};
  Signal out = ring({tone, overtone}, click.seconds, 0.0005);
  mix_into(out, noise_burst(noise, Biquad(Shape::HIGHPASS, 4000.0, 0.7), 0.006, 0.003), 0, click.tick_level);
  return {out};
}

Sound render_kind(const Chime& chime) {
  Signal out;
  for (std::size_t note = 0; note < chime.notes_hz.size(); ++note) {
    const double hz = chime.notes_hz[note];
    const double ring_seconds = chime.ring_seconds;
    const Signal bell = ring({{hz, 1.0, ring_seconds},
                              {hz * 2.0, 0.35, ring_seconds / 2.0},
                              {hz * 3.0, 0.12, ring_seconds / 3.0},
                              {hz * 4.2, 0.08, ring_seconds / 4.0}},
                             ring_seconds, 0.004);
    // mix_into() grows the buffer note by note, and notes overlap when the gap is shorter than the
    // ring: three notes 0.1 s apart ringing 1 s last 1.2 s. No notes give an empty signal.
    mix_into(out, bell, sample_count(chime.note_gap_seconds * static_cast<double>(note)));
  }
  return {out};
}

Sound render_kind(const Rain& rain) {
  constexpr double kCrossfadeSeconds = 0.25;
  constexpr double kSeamSearchSeconds = 0.1;
  // make_loop() takes the crossfade and up to the whole search range off again, so the loop lasts
  // from `rain.seconds` to 0.1 s more.
  const double seconds = rain.seconds + kCrossfadeSeconds + kSeamSearchSeconds;
  Noise noise(rain.seed);
  Signal out(sample_count(seconds));
  Biquad hiss(Shape::LOWPASS, rain.hiss_hz, 0.7);
  Biquad no_boom(Shape::HIGHPASS, 400.0, 0.7);
  Biquad rumble(Shape::LOWPASS, 300.0, 0.7);
  const double gust_phase = noise.uniform(0.0, kTwoPi);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Swings the level between 0.8 and 1.2, about once every 4.3 s.
    const double gust = 1.0 + 0.2 * std::sin(kTwoPi * 0.23 * seconds_at(i) + gust_phase);
    out[i] = gust * (no_boom.process(hiss.process(noise.next())) + 3.0 * rumble.process(noise.next()));
  }
  // Counted over the lengthened signal, so the density stays as asked after the cut.
  const auto drops = static_cast<int>(rain.drops_per_second * seconds);
  for (int drop = 0; drop < drops; ++drop) {
    const Partial plink{noise.uniform(1500.0, 4500.0), noise.uniform(0.2, 1.0), 0.01};
    mix_into(out, ring({plink}, 0.03, 0.0005), sample_count(noise.uniform(0.0, seconds - 0.03)), 0.5);
  }
  // Rounding of a late drop's start may have added a sample.
  out.resize(sample_count(seconds));
  return {make_loop(out, kCrossfadeSeconds, kSeamSearchSeconds), true};
}

}  // namespace

Sound render(const Recipe& recipe) {
  // A new kind in Recipe needs its own render_kind() overload and a PEAK_DB, or the two visits
  // here do not compile.
  return std::visit([](const auto& kind) { return render_kind(kind); }, recipe);
}

double peak_gain(const Recipe& recipe) {
  const double decibels = std::visit([](const auto& kind) { return kind.PEAK_DB; }, recipe);
  // -6 dB gives about 0.501 and -18 dB about 0.126.
  return std::pow(10.0, decibels / 20.0);
}

}  // namespace artgen::sound
