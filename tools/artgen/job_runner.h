#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/job_registry.h"

namespace artgen {

struct RunResult {
  int written = 0;
  std::vector<std::string> failed;  // paths whose file could not be written
};

// Runs the jobs on `threads` threads, each taking the next job in turn; folders are made first.
RunResult run_jobs(const std::vector<const Job*>& jobs, const std::filesystem::path& root, int threads);

}  // namespace artgen
