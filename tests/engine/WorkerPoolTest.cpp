// The engine's worker threads: every piece of a batch runs once, on more
// than one thread, and the caller gets its results when the call returns.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/WorkerPool.h"

namespace {

TEST(WorkerPoolTest, EachPieceRunsOnceAndIsDoneWhenTheCallReturns) {
  for (int helpers : {0, 1, 4}) {
    SCOPED_TRACE(helpers);
    ls::WorkerPool pool(helpers);
    EXPECT_EQ(pool.threadCount(), helpers);
    for (int count : {0, 1, 7, 500}) {
      // Plain ints written by the workers, read after the call: the call
      // returning must be enough to see them.
      std::vector<int> runs(size_t(count), 0);
      pool.ParallelFor(count, [&](int i) { ++runs[size_t(i)]; });
      EXPECT_EQ(runs, std::vector<int>(size_t(count), 1)) << count << " pieces";
    }
  }
}

TEST(WorkerPoolTest, APieceWaitsForNoOtherSoTheBatchSpreadsOverThreads) {
  ls::WorkerPool pool(3);
  // Every piece waits until four are running at once: with fewer threads
  // taking part this would never finish.
  std::atomic<int> running{0};
  std::mutex mutex;
  std::set<std::thread::id> threads;
  pool.ParallelFor(4, [&](int) {
    ++running;
    while (running.load() < 4) std::this_thread::yield();
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(threads.size(), 4u);
}

TEST(WorkerPoolTest, CallersFromSeveralThreadsTakeTurns) {
  ls::WorkerPool pool(2);
  std::atomic<int> total{0};
  std::vector<std::thread> callers;
  for (int c = 0; c < 3; ++c)
    callers.emplace_back([&] {
      for (int round = 0; round < 20; ++round) pool.ParallelFor(10, [&](int) { ++total; });
    });
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(total.load(), 3 * 20 * 10);
}

}  // namespace
