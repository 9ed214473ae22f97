/*
 * Spreads the indices of one batch over helper threads and the caller. ParallelFor publishes a
 * Batch on its own stack and wakes the helpers; all of them then draw indices from one atomic
 * counter in Run. The caller leaves only when no helper is still inside, since the batch dies with
 * its stack frame.
 */
#include "engine/WorkerPool.h"

#include <algorithm>
#include <atomic>

namespace ls {

struct WorkerPool::Batch {
  const std::function<void(int)>* body = nullptr;
  int count = 0;
  std::atomic<int> next{0};
  int inside = 0;  // helpers still working on it (under mutex_)
};

int WorkerPool::DefaultThreads() {
  // hardware_concurrency may return 0 when the count is unknown; that gives 0 helpers, while 8
  // gives 7.
  return std::max(0, int(std::thread::hardware_concurrency()) - 1);
}

WorkerPool::WorkerPool(int threads) {
  threads_.reserve(size_t(std::max(0, threads)));
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::Run(Batch& batch) {
  for (int i = batch.next++; i < batch.count; i = batch.next++) (*batch.body)(i);
}

void WorkerPool::Work() {
  unsigned seen = 0;
  for (;;) {
    Batch* batch = nullptr;
    {
      std::unique_lock lock(mutex_);
      // The generation keeps a helper that has finished a batch from joining it again while batch_
      // is still set.
      wake_.wait(lock, [&] { return stopping_ || (batch_ && generation_ != seen); });
      if (stopping_) return;
      seen = generation_;
      batch = batch_;
      // Counted under the same lock that read batch_, so the caller cannot see zero and destroy
      // the batch in between.
      ++batch->inside;
    }
    Run(*batch);
    {
      std::lock_guard lock(mutex_);
      if (--batch->inside == 0) finished_.notify_all();
    }
  }
}

void WorkerPool::ParallelFor(int count, const std::function<void(int)>& body) {
  if (count <= 0) return;
  if (threads_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  std::lock_guard call(callMutex_);
  Batch batch;
  batch.body = &body;
  batch.count = count;
  {
    std::lock_guard lock(mutex_);
    batch_ = &batch;
    ++generation_;
  }
  wake_.notify_all();
  Run(batch);
  // Every index is taken; wait for the helpers still running theirs. A
  // helper that wakes after this sees no batch and sleeps again.
  std::unique_lock lock(mutex_);
  batch_ = nullptr;
  finished_.wait(lock, [&] { return batch.inside == 0; });
}

}  // namespace ls
