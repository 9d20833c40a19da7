#include "engine/core/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using engine::WorkerPool;

struct Batch {
  int threads;
  size_t count;
  size_t min_range;
  bool inline_on_caller;  // expected: too small to share out
};

// Every item is worked once, by a worker of the pool; a batch under two ranges stays on the caller.
TEST(WorkerPoolTest, EveryItemOnceAndSmallBatchesInline) {
  const Batch batches[] = {
      {1, 1000, 1, true},   // no worker threads
      {4, 0, 1, true},      // nothing to do
      {4, 7, 4, true},      // under two ranges of four
      {4, 8, 4, false},     // two ranges
      {4, 1000, 16, false},
      {3, 997, 1, false},   // a count that does not split evenly
      {0, 50, 1, true},     // fewer than one thread is one
  };
  for (const Batch& b : batches) {
    SCOPED_TRACE(testing::Message() << b.threads << " threads, " << b.count << " items, ranges of " << b.min_range);
    WorkerPool pool(b.threads);
    EXPECT_EQ(pool.thread_count(), b.threads < 1 ? 1 : b.threads);
    std::vector<std::atomic<int>> visits(b.count);
    std::vector<int> worker_of(b.count, -1);
    std::vector<std::thread::id> thread_of(b.count);
    pool.run(b.count, b.min_range, [&](int worker, size_t begin, size_t end) {
      EXPECT_LE(begin, end);
      for (size_t i = begin; i < end; ++i) {
        visits[i].fetch_add(1);
        worker_of[i] = worker;
        thread_of[i] = std::this_thread::get_id();
      }
    });
    for (size_t i = 0; i < b.count; ++i) {
      EXPECT_EQ(visits[i].load(), 1) << "item " << i;
      EXPECT_GE(worker_of[i], 0);
      EXPECT_LT(worker_of[i], pool.thread_count());
      if (b.inline_on_caller) {
        EXPECT_EQ(worker_of[i], 0);
        EXPECT_EQ(thread_of[i], std::this_thread::get_id());
      }
    }
  }
}

// Work spread over the threads really runs on them, each worker number on one thread only.
TEST(WorkerPoolTest, WorkersAreDistinctThreads) {
  WorkerPool pool(4);
  std::vector<std::thread::id> thread_of_worker(4);
  std::atomic<int> waiting{0};
  // Each range waits until four ranges are in flight, so four threads must have taken one.
  pool.run(4, 1, [&](int worker, size_t, size_t) {
    thread_of_worker[static_cast<size_t>(worker)] = std::this_thread::get_id();
    waiting.fetch_add(1);
    while (waiting.load() < 4) std::this_thread::yield();
  });
  EXPECT_EQ(thread_of_worker[0], std::this_thread::get_id());
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(thread_of_worker[a], thread_of_worker[b]);
  }
}

// Batch after batch on the same threads, as the physics step runs its phases.
TEST(WorkerPoolTest, BatchesBackToBack) {
  WorkerPool pool(4);
  std::vector<long> sums;
  for (size_t count = 100; count < 5000; count += 97) {
    std::vector<long> slots(count, 0);
    pool.run(count, 8, [&](int, size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) slots[i] = static_cast<long>(i) * 2;
    });
    long sum = 0;
    for (long v : slots) sum += v;
    EXPECT_EQ(sum, static_cast<long>(count) * static_cast<long>(count - 1)) << count << " items";
  }
}

// A range that throws: the caller sees the exception once the batch is over, and the pool goes on.
TEST(WorkerPoolTest, ThrowingRangeReachesCallerAndPoolGoesOn) {
  for (int threads : {1, 4}) {
    WorkerPool pool(threads);
    EXPECT_THROW(pool.run(1000, 10,
                          [](int, size_t begin, size_t) {
                            if (begin == 0) throw std::runtime_error("range failed");
                          }),
                 std::runtime_error);
    std::atomic<size_t> items{0};
    pool.run(1000, 10, [&](int, size_t begin, size_t end) { items.fetch_add(end - begin); });
    EXPECT_EQ(items.load(), 1000u) << threads << " threads";
  }
}

TEST(WorkerPoolTest, SharedPoolTakesTheThreadCountAskedFor) {
  WorkerPool::set_shared_threads(3);
  EXPECT_EQ(WorkerPool::shared().thread_count(), 3);
  WorkerPool::set_shared_threads(1);
  EXPECT_EQ(WorkerPool::shared().thread_count(), 1);
}

}  // namespace
