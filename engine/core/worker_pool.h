#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <thread>
#include <vector>

namespace engine {

// Threads that share out a batch of independent items: run() hands each worker ranges of
// [0, count) and returns when every item is done. Work that writes only its own items' slots
// gives the same result at any thread count. The calling thread works too (as worker 0), so a
// pool of one thread has no worker threads and runs everything inline.
class WorkerPool {
 public:
  // `threads` counts the caller; fewer than 1 is taken as 1.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int thread_count() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls work(worker, begin, end) over ranges that cover [0, count) once, worker in
  // [0, thread_count()). A batch smaller than two ranges of `min_range` items runs inline on
  // the caller (worker 0), so small batches do not pay for waking threads. The first exception
  // a range throws is thrown here once the batch is over. Not reentrant.
  using Work = std::function<void(int worker, size_t begin, size_t end)>;
  void run(size_t count, size_t min_range, const Work& work);

  // The pool the engine's batch phases use, made on first use with default_threads().
  static WorkerPool& shared();
  // Makes the shared pool again with that many threads (call it between steps, not during a run).
  static void set_shared_threads(int threads);
  // One: no worker threads. Measured on a busy machine, four threads took a quarter off the area
  // phase but made the whole step slower (the main thread sleeps through each phase and comes
  // back to cold caches); the developer tools ask for more with --threads where that pays.
  static int default_threads();

 private:
  void worker_loop(int worker);
  void work_ranges(int worker);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // The batch being run, read by workers after they see a new generation.
  const Work* work_ = nullptr;
  size_t count_ = 0;
  size_t range_ = 1;
  size_t next_ = 0;  // first item not yet handed out (under mutex_)
  // Items whose range is done: the caller waits for these, not for every worker to look in,
  // so that a worker the system has not woken yet holds nothing up.
  size_t finished_ = 0;
  unsigned generation_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
};

}  // namespace engine
