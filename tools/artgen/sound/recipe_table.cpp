/*
 * Maps the path of each sound file to the recipe that describes it, with one record type for each
 * sort of sound, such as Pluck for bow strings or Thump for falling bodies. The keys are built
 * from the game's own constants, the same ones the required-path walk reads for the interface and
 * rain sounds, so a path changed there moves both sides together. Only the unit file names are
 * spelled out here.
 */
#include "tools/artgen/sound/recipe_table.h"

#include "game/state/global_sound.h"
#include "game/state/sound_constants.h"
#include "game/ui/mouse_click.h"

namespace artgen::sound {

namespace {

// Puts the game's effects folder before a bare file name. The name must match the one the game
// uses letter for letter, spaces included: "Body Fall 1.wav" becomes the folder, a slash and that
// name.
std::string unit_attack(const char* file_name) {
  return std::string(sandtable::SoundConstants::SFX_FOLDER) + "/" + file_name;
}

// Notes of the start chime: a rising fifth and octave.
constexpr double kD5 = 587.33, kA5 = 880.0, kD6 = 1174.66;

}  // namespace

// Returns a reference to one table that lives until the program ends, so callers may keep pointers
// to its entries. The transparent std::less<> allows a lookup by string_view or literal without
// building a std::string.
const std::map<std::string, Recipe, std::less<>>& recipe_table() {
  using sandtable::GlobalSound;
  using sandtable::MouseClick;
  // Built on the first call, and the language makes that initialization happen once even when
  // several threads arrive together. If two entries had the same key, the map would keep the first
  // and silently drop the other, so each path must appear once.
  static const std::map<std::string, Recipe, std::less<>> table{
      // Bows drawn.
      {unit_attack("Bow Draw 1_2.wav"), Stretch{0.70, 650.0, 25.0, 70.0, 0.25, 12}},
      {unit_attack("Bow Draw 1_3.wav"), Stretch{0.60, 780.0, 30.0, 90.0, 0.35, 13}},
      // Bows let go: a low, ringing string.
      {unit_attack("Bow Handle 2_1.wav"), Pluck{110.0, 0.55, 0.996, 0.50, 0.5, 0.25, 21}},
      {unit_attack("Bow Handle 2_2.wav"), Pluck{123.0, 0.50, 0.995, 0.55, 0.6, 0.30, 22}},
      {unit_attack("Bow Handle 2_3.wav"), Pluck{131.0, 0.60, 0.996, 0.45, 0.4, 0.20, 23}},
      // Crossbows: a higher, shorter string and a hard crack of the latch.
      {unit_attack("Bow Handle 3_1.wav"), Pluck{196.0, 0.40, 0.990, 0.80, 1.0, 0.15, 31}},
      {unit_attack("Bow Handle 3_2.wav"), Pluck{208.0, 0.35, 0.988, 0.85, 1.2, 0.10, 32}},
      {unit_attack("Bow Handle 3_3.wav"), Pluck{220.0, 0.40, 0.990, 0.75, 0.9, 0.15, 33}},
      // Blades on blades and shields.
      {unit_attack("Metal Weapon Hit Metal 6_1.wav"), Clang{1100.0, 0.70, 0.60, 0.4, 61}},
      {unit_attack("Metal Weapon Hit Metal 6_2.wav"), Clang{1250.0, 0.60, 0.70, 0.3, 62}},
      {unit_attack("Metal Weapon Hit Metal 6_3.wav"), Clang{980.0, 0.80, 0.50, 0.6, 63}},
      {unit_attack("Metal Weapon Hit Metal 6_4.wav"), Clang{1350.0, 0.55, 0.75, 0.3, 64}},
      {unit_attack("Metal Weapon Hit Metal 6_5.wav"), Clang{1180.0, 0.65, 0.65, 0.5, 65}},
      // Bodies falling, some with a bounce of the gear.
      {unit_attack("Body Fall 1.wav"), Thump{150.0, 50.0, 0.50, 0.6, 0.25, 0.00, 71}},
      {unit_attack("Body Fall 2.wav"), Thump{130.0, 45.0, 0.55, 0.8, 0.15, 0.16, 72}},
      {unit_attack("Body Fall 3.wav"), Thump{170.0, 55.0, 0.45, 0.5, 0.35, 0.00, 73}},
      {unit_attack("Body Fall 4.wav"), Thump{140.0, 48.0, 0.60, 0.7, 0.10, 0.20, 74}},
      {unit_attack("Body Fall 5.wav"), Thump{120.0, 42.0, 0.50, 0.9, 0.30, 0.12, 75}},
      // Interface.
      {GlobalSound::START_GAME_SOUND_PATH, Chime{{kD5, kA5, kD6}, 0.12, 1.0}},
      {GlobalSound::BUTTON_CLICK_SOUND_PATH, Click{1800.0, 0.050, 0.30, 0.4, 81}},
      {MouseClick::LEFT_CLICK_SOUND_PATH, Click{2400.0, 0.040, 0.20, 0.3, 82}},
      {MouseClick::RIGHT_CLICK_SOUND_PATH, Click{1500.0, 0.045, 0.25, 0.3, 83}},
      // Weather.
      {std::string(sandtable::SoundConstants::RAIN_SOUND_PATH), Rain{3.0, 40.0, 5000.0, 91}},
  };
  return table;
}

}  // namespace artgen::sound
