/*
 * Runs a batch by letting the caller and the worker threads take ranges from one shared counter.
 * run() fills in the batch fields under the mutex and raises generation_, which releases
 * worker_loop(). Each thread then pulls ranges in work_ranges() until next_ reaches count_. run()
 * returns once finished_ equals count_, so the fields serve one batch at a time.
 */
#include "engine/core/worker_pool.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<WorkerPool>& shared_slot() {
  static std::unique_ptr<WorkerPool> pool;
  return pool;
}
}  // namespace

WorkerPool::WorkerPool(int threads) {
  const int extra = std::max(threads, 1) - 1;
  threads_.reserve(static_cast<size_t>(extra));
  for (int i = 0; i < extra; ++i) threads_.emplace_back([this, i] { worker_loop(i + 1); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::run(size_t count, size_t min_range, const Work& work) {
  if (count == 0) return;
  const size_t range_floor = std::max<size_t>(min_range, 1);
  if (threads_.empty() || count < 2 * range_floor) {
    work(0, 0, count);
    return;
  }
  // A few ranges per thread, so that one slow range does not hold the others idle.
  const size_t ranges = static_cast<size_t>(thread_count()) * 4;
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    // Rounded up: 100 items on 4 threads aim at 16 ranges, giving 7 items each and 15 ranges in
    // all.
    range_ = std::max(range_floor, (count + ranges - 1) / ranges);
    next_ = 0;
    finished_ = 0;
    failure_ = nullptr;
    ++generation_;
  }
  wake_.notify_all();
  work_ranges(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_ == count_; });
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::work_ranges(int worker) {
  std::unique_lock lock(mutex_);
  while (next_ < count_) {
    const size_t begin = next_, end = std::min(count_, begin + range_);
    next_ = end;
    // The caller's function outlives this use, as run() cannot return before this range is added
    // to finished_.
    const Work& work = *work_;
    lock.unlock();
    std::exception_ptr failure;
    // An exception leaving a worker thread would end the process, so it is kept for run() to
    // rethrow.
    try {
      work(worker, begin, end);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) {
      if (!failure_) failure_ = failure;
      // The batch has failed: what is not handed out yet counts as done and is not run.
      finished_ += count_ - next_;
      next_ = count_;
    }
    finished_ += end - begin;
    if (finished_ == count_) done_.notify_one();
  }
}

void WorkerPool::worker_loop(int worker) {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // Comparing generations catches a batch posted before this thread began to wait.
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    work_ranges(worker);
  }
}

WorkerPool& WorkerPool::shared() {
  std::unique_ptr<WorkerPool>& pool = shared_slot();
  if (!pool) pool = std::make_unique<WorkerPool>(default_threads());
  return *pool;
}

void WorkerPool::set_shared_threads(int threads) {
  std::unique_ptr<WorkerPool>& pool = shared_slot();
  // Joins the old threads before new ones start; references from shared() end here.
  pool.reset();
  pool = std::make_unique<WorkerPool>(threads);
}

int WorkerPool::default_threads() { return 1; }

}  // namespace engine
