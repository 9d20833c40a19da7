#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

enum class AssetKind { PICTURE, SOUND };

// One file the generator writes, under the path the game names it by ("resource/...").
struct Job {
  std::string path;
  AssetKind kind = AssetKind::PICTURE;
  // Writes the file; false when it could not be written.
  std::function<bool(const std::filesystem::path& file)> write;
};

// Every file of the set. Generators add jobs; a job draws on its own, from its own seed, so
// jobs run in any order and on any thread with the same bytes.
class JobRegistry {
 public:
  using Draw = std::function<void(Canvas&)>;
  using WriteSound = std::function<bool(const std::filesystem::path& file)>;

  void add_picture(std::string path, int width, int height, Draw draw);
  // A sound is written as WAV; a path that names another extension (".mp3") gets ".wav",
  // which the game's loader finds in its place.
  void add_sound(std::string path, WriteSound write);

  const std::vector<Job>& jobs() const { return jobs_; }
  // The jobs whose path matches a shell pattern (`*`, `?`); all for an empty pattern.
  std::vector<const Job*> matching(const std::string& pattern) const;
  // The file a job writes, below the folder that holds "resource/".
  static std::filesystem::path file_of(const std::filesystem::path& root, const Job& job);

 private:
  std::vector<Job> jobs_;
};

// The whole set: every generator's jobs, in a fixed order.
JobRegistry build_registry();

}  // namespace artgen
