// artgen_sounds OUTDIR: writes every sound of the game as WAV below OUTDIR, for listening to
// the set; a path that no recipe makes is listed and fails the run.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "tools/artgen/sound/sound_set.h"

int main(int argc, char** argv) {
  namespace sound = artgen::sound;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out_dir = argv[1];
  int written = 0, missing = 0, failed = 0;
  std::uintmax_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& path : sound::sound_paths()) {
    const std::vector<std::int16_t> samples = sound::synthesize(path);
    if (samples.empty()) {
      std::fprintf(stderr, "no recipe: %s\n", path.c_str());
      ++missing;
      continue;
    }
    const std::filesystem::path file = out_dir / sound::wav_file(path);
    if (!sound::write_wav(file, samples)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      ++failed;
      continue;
    }
    ++written;
    bytes += std::filesystem::file_size(file);
  }
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  std::printf("%d sounds, %ju bytes, %.0f ms, in %s\n", written, bytes, elapsed.count(), out_dir.c_str());
  return missing + failed == 0 ? 0 : 1;
}
