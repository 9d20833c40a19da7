/*
 * Collects jobs in the order they are added and finds them by path pattern. A picture job wraps
 * its draw callback in a function that makes the canvas, draws and writes the PNG only when
 * called.
 */
#include "tools/artgen/job_registry.h"

#include <fnmatch.h>

namespace artgen {

void JobRegistry::add_picture(std::string path, int width, int height, Draw draw) {
  jobs_.push_back(Job{std::move(path), AssetKind::PICTURE,
                      [width, height, draw = std::move(draw)](const std::filesystem::path& file) {
                        Canvas canvas(width, height);
                        draw(canvas);
                        return canvas.write_png(file);
                      }});
}

void JobRegistry::add_sound(std::string path, WriteSound write) {
  jobs_.push_back(Job{std::move(path), AssetKind::SOUND, std::move(write)});
}

std::vector<const Job*> JobRegistry::matching(const std::string& pattern) const {
  std::vector<const Job*> out;
  for (const Job& job : jobs_) {
    // With no flags, fnmatch lets `*` cross "/". The pointers lead into jobs_, so adding a job
    // afterwards can invalidate them.
    if (pattern.empty() || fnmatch(pattern.c_str(), job.path.c_str(), 0) == 0) out.push_back(&job);
  }
  return out;
}

std::filesystem::path JobRegistry::file_of(const std::filesystem::path& root, const Job& job) {
  std::filesystem::path file = root / job.path;
  if (job.kind == AssetKind::SOUND) file.replace_extension(".wav");
  return file;
}

}  // namespace artgen
