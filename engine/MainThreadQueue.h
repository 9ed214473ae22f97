#pragma once
// Work handed to the main thread from elsewhere (ad network events, loaders).
// Any thread may Post; the frame drains the queue at one step, so nothing from
// another thread ever touches the scene directly.
#include <functional>
#include <mutex>
#include <vector>

namespace ls {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
  }
  // Runs everything posted before the call, in order. Work posted while
  // draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& work : batch) work();
  }
  size_t Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace ls
