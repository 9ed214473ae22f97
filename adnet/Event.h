#pragma once
// An SDK event: a list of handlers, raised from the network's worker thread.
// A handler attached twice runs twice, as with the real SDKs.
#include <functional>
#include <mutex>
#include <vector>

namespace adnet {

template <class... Args>
class Event {
 public:
  void operator+=(std::function<void(Args...)> handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void Raise(Args... args) const {
    std::vector<std::function<void(Args...)>> handlers;
    {
      std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (auto& handler : handlers) handler(args...);
  }
  size_t HandlerCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace adnet
