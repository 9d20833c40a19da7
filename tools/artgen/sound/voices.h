#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "tools/artgen/sound/signal.h"

// One kind of sound each: the recipe table gives every file its own parameters. Each kind's
// peak level (PEAK_DB, dB of full scale) leaves headroom for the mix and keeps the kinds apart:
// blades loudest, then shots and falls, the interface's clicks below them, the draw of a bow and
// the rain a bed underneath.
namespace artgen::sound {

// A bow or crossbow let go: a plucked string, the crack of the release, the shaft's whoosh.
struct Pluck {
  static constexpr double PEAK_DB = -8.0;
  double pitch_hz;
  double seconds;
  double sustain;     // loss per round trip of the string; nearer 1 rings longer
  double brightness;  // 0 to 1: how sharp the pluck is
  double snap_level;
  double whoosh_level;
  std::uint64_t seed;
};

// A bow being drawn: creaking wood, ever faster as it bends, and the string's friction.
struct Stretch {
  static constexpr double PEAK_DB = -16.0;
  double seconds;
  double creak_hz;  // the wood's resonance
  double ticks_from_hz;
  double ticks_to_hz;
  double friction_level;
  std::uint64_t seed;
};

// Metal on metal: the inharmonic ring of a blade, a noise burst at the strike, the shield's thud.
struct Clang {
  static constexpr double PEAK_DB = -6.0;
  double base_hz;
  double seconds;
  double brightness;  // weight of each higher partial against the one below
  double thud_level;
  std::uint64_t seed;
};

// A body hitting the ground: a falling low thump, scuffed earth, rattling gear, maybe a bounce.
struct Thump {
  static constexpr double PEAK_DB = -10.0;
  double from_hz;
  double to_hz;
  double seconds;
  double dirt_level;
  double rattle_level;
  double bounce_seconds;  // when the smaller second impact comes; 0 for none
  std::uint64_t seed;
};

// A short tonal click of the interface.
struct Click {
  static constexpr double PEAK_DB = -12.0;
  double pitch_hz;
  double seconds;
  double overtone_level;
  double tick_level;
  std::uint64_t seed;
};

// Bell-like notes struck one after the other.
struct Chime {
  static constexpr double PEAK_DB = -6.0;
  std::vector<double> notes_hz;
  double note_gap_seconds;
  double ring_seconds;
};

// Steady rain for a loop: hiss, a low rumble, gusts and single drops.
struct Rain {
  static constexpr double PEAK_DB = -18.0;
  double seconds;
  double drops_per_second;
  double hiss_hz;
  std::uint64_t seed;
};

using Recipe = std::variant<Pluck, Stretch, Clang, Thump, Click, Chime, Rain>;

struct Sound {
  Signal signal;
  bool loops = false;
};

Sound render(const Recipe& recipe);

// The peak that `finish` scales the recipe's sound to, as a gain of full scale.
double peak_gain(const Recipe& recipe);

}  // namespace artgen::sound
