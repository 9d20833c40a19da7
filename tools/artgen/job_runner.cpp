/*
 * Makes the output folders, then lets a pool of workers draw jobs from one shared counter until it
 * passes the end. The mutex guards only the shared result, so the writes themselves run in
 * parallel. Sorting the failures after the joins makes their order independent of thread timing.
 */
#include "tools/artgen/job_runner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace artgen {

RunResult run_jobs(const std::vector<const Job*>& jobs, const std::filesystem::path& root, int threads) {
  std::set<std::filesystem::path> folders;
  for (const Job* job : jobs) folders.insert(JobRegistry::file_of(root, *job).parent_path());
  for (const std::filesystem::path& folder : folders) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }

  RunResult result;
  std::mutex result_mutex;
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const bool ok = jobs[i]->write(JobRegistry::file_of(root, *jobs[i]));
      std::lock_guard lock(result_mutex);
      if (ok) {
        ++result.written;
      } else {
        result.failed.push_back(jobs[i]->path);
      }
    }
  };
  std::vector<std::thread> pool;
  // Never more threads than jobs and never fewer than one: 16 threads for 3 jobs gives 3, and 0
  // gives 1.
  const int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
  for (int t = 0; t < count; ++t) pool.emplace_back(worker);
  for (std::thread& thread : pool) thread.join();
  std::sort(result.failed.begin(), result.failed.end());
  return result;
}

}  // namespace artgen
