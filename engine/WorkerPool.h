#pragma once
// A fixed set of threads that the engine keeps for work that splits into
// independent pieces (the tiles of a navigation surface). The caller hands
// over a batch and waits for it; nothing from a batch reaches the scene
// except through the caller.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ls {

class WorkerPool {
 public:
  // `threads` helpers besides the calling thread; by default one fewer
  // than the machine has cores.
  explicit WorkerPool(int threads = DefaultThreads());
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs body(0) … body(count - 1), spread over the helpers and the calling
  // thread, and returns when every call has returned. One batch at a time:
  // a second caller waits; body must not call ParallelFor itself.
  void ParallelFor(int count, const std::function<void(int)>& body);
  int threadCount() const { return int(threads_.size()); }

  static int DefaultThreads();

 private:
  struct Batch;
  void Work();
  static void Run(Batch& batch);

  std::vector<std::thread> threads_;
  std::mutex callMutex_;  // one batch at a time
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  Batch* batch_ = nullptr;
  unsigned generation_ = 0;
  bool stopping_ = false;
};

}  // namespace ls
