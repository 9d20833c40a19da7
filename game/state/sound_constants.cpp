/*
 * Maps each name in SFX_DETAIL_TYPE_ENUM to an array of sound paths, which sound_paths builds from
 * bare file names in SFX_FOLDER.
 */
#include "game/state/sound_constants.h"

#include <initializer_list>
#include <string>

namespace sandtable::SoundConstants {

namespace {

engine::Array sound_paths(std::initializer_list<const char*> file_names) {
  engine::Array paths;
  // The folder becomes a std::string first because a string_view cannot be joined with +. "Body
  // Fall 1.wav" becomes "resource/sound/sfx/unit_attack/Body Fall 1.wav".
  for (const char* file_name : file_names) paths.append(std::string(SFX_FOLDER) + "/" + file_name);
  return paths;
}

}  // namespace

const engine::Dictionary& SFX_STREAM_PATH_DIC() {
  // Built on the first call; later calls return the same dictionary, so the reference stays valid.
  static const engine::Dictionary pools{
      {SFX_DETAIL_TYPE_ENUM::BOW_DRAW, sound_paths({"Bow Draw 1_2.wav", "Bow Draw 1_3.wav"})},
      {SFX_DETAIL_TYPE_ENUM::BOW_ATTACK,
       sound_paths({"Bow Handle 2_1.wav", "Bow Handle 2_2.wav", "Bow Handle 2_3.wav"})},
      {SFX_DETAIL_TYPE_ENUM::CROSSBOW_ATTACK,
       sound_paths({"Bow Handle 3_1.wav", "Bow Handle 3_2.wav", "Bow Handle 3_3.wav"})},
      {SFX_DETAIL_TYPE_ENUM::DEFAULT_ATTACK,
       sound_paths({"Metal Weapon Hit Metal 6_1.wav", "Metal Weapon Hit Metal 6_2.wav",
                    "Metal Weapon Hit Metal 6_3.wav", "Metal Weapon Hit Metal 6_4.wav",
                    "Metal Weapon Hit Metal 6_5.wav"})},
      {SFX_DETAIL_TYPE_ENUM::BODY_FALL,
       sound_paths({"Body Fall 1.wav", "Body Fall 2.wav", "Body Fall 3.wav", "Body Fall 4.wav", "Body Fall 5.wav"})},
  };
  return pools;
}

}  // namespace sandtable::SoundConstants
