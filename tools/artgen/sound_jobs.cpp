#include "tools/artgen/generators.h"
#include "tools/artgen/sound/sound_set.h"

namespace artgen {

// The sound set is synthesized by its own library (tools/artgen/sound); its files join the jobs here.
void add_sounds(JobRegistry& jobs) {
  for (const std::string& path : sound::sound_paths()) {
    jobs.add_sound(path, [path](const std::filesystem::path& file) {
      return sound::write_wav(file, sound::synthesize(path));
    });
  }
}

}  // namespace artgen
