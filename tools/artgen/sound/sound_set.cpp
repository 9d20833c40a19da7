/*
 * Links the game's sound paths to their recipes and runs a recipe through to finished samples. A
 * path is the key throughout: sound_paths() lists them, synthesize() looks one up, renders it and
 * finishes it, and wav_file() turns it into a file name.
 */
#include "tools/artgen/sound/sound_set.h"

#include <algorithm>

#include "game/state/global_sound.h"
#include "game/state/sound_constants.h"
#include "game/ui/mouse_click.h"
#include "tools/artgen/sound/recipe_table.h"
#include "tools/artgen/sound/signal.h"

namespace artgen::sound {

std::vector<std::string> sound_paths() {
  using sandtable::GlobalSound;
  using sandtable::MouseClick;
  namespace SoundConstants = sandtable::SoundConstants;
  std::vector<std::string> paths;
  auto add = [&paths](std::string path) {
    // A linear search drops repeats but keeps the order of first mention, which a set would lose.
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
  };
  for (const engine::DictionaryEntry& pool : SoundConstants::SFX_STREAM_PATH_DIC())
    for (const engine::Variant& path : pool.value.as_array()) add(path.as_string());
  add(GlobalSound::START_GAME_SOUND_PATH);
  add(GlobalSound::BUTTON_CLICK_SOUND_PATH);
  add(MouseClick::LEFT_CLICK_SOUND_PATH);
  add(MouseClick::RIGHT_CLICK_SOUND_PATH);
  add(std::string(SoundConstants::RAIN_SOUND_PATH));
  return paths;
}

bool has_recipe(const std::string& path) { return recipe_table().contains(path); }

std::vector<std::int16_t> synthesize(const std::string& path) {
  const auto found = recipe_table().find(path);
  if (found == recipe_table().end()) return {};
  Sound sound = render(found->second);
  // Only the signal is moved from, so `sound.loops` is still good whichever argument is evaluated
  // first.
  return finish(std::move(sound.signal), sound.loops, peak_gain(found->second));
}

std::filesystem::path wav_file(const std::string& path) {
  // Only the part from the last dot of the file name changes: "a/b.ogg" and "a/b" both give
  // "a/b.wav".
  return std::filesystem::path(path).replace_extension(".wav");
}

}  // namespace artgen::sound
