/*
 * Gives the artgen tests a throwaway output folder, a shared job registry and a way to look at
 * drawn pixels. A test picks jobs from whole_set() or find_job(), draws them into an ArtgenFolder,
 * then opens the results with read_picture() and samples them with pixel_at().
 */
#pragma once

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/artgen/job_registry.h"
#include "tools/artgen/job_runner.h"

// Draws chosen jobs of the set into a fresh folder and reads the pictures back.
class ArtgenFolder {
 public:
  // The process id keeps test programs running side by side out of each other's folders.
  explicit ArtgenFolder(const std::string& name)
      : root_(std::filesystem::temp_directory_path() / ("artgen_test_" + name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(root_);
  }
  ~ArtgenFolder() { std::filesystem::remove_all(root_); }
  ArtgenFolder(const ArtgenFolder&) = delete;
  ArtgenFolder& operator=(const ArtgenFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  artgen::RunResult draw(const std::vector<const artgen::Job*>& jobs, int threads = 4) const {
    return artgen::run_jobs(jobs, root_, threads);
  }

 private:
  std::filesystem::path root_;
};

using Picture = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// For an unreadable file cairo returns a surface in an error state, not null, so check
// cairo_surface_status.
inline Picture read_picture(const std::filesystem::path& file) {
  return Picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
}

// Premultiplied ARGB of a pixel.
inline uint32_t pixel_at(cairo_surface_t* picture, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(picture);
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(picture) + x * 4);
}

// Built on the first call and kept until exit, so Job pointers taken from it outlast a test.
inline const artgen::JobRegistry& whole_set() {
  static const artgen::JobRegistry registry = artgen::build_registry();
  return registry;
}

inline const artgen::Job* find_job(const std::string& path) {
  for (const artgen::Job& job : whole_set().jobs()) {
    if (job.path == path) return &job;
  }
  return nullptr;
}
