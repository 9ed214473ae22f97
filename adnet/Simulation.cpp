/*
 * Runs timed jobs on one worker thread, in step with a clock the caller moves. Schedule queues a
 * job; Advance moves the clock, wakes the worker if a job is due and blocks until no due job is
 * left. One mutex guards the queue, the clock and the flags.
 */
#include "adnet/Simulation.h"

#include <algorithm>

namespace adnet {

// The thread starts last, because worker_ is declared after every member that Run reads.
Simulation::Simulation(std::string name) : name_(std::move(name)), worker_([this] { Run(); }) {}

Simulation::~Simulation() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void Simulation::Schedule(double delay, std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back({now_ + std::max(0.0, delay), nextOrder_++, std::move(job)});
}

double Simulation::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

// Must not be called from a job: working_ stays true until that job returns, so the wait would
// never end.
void Simulation::Reset() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !working_; });
  jobs_.clear();
  now_ = 0.0;
}

void Simulation::Advance(double realtime) {
  std::unique_lock lock(mutex_);
  now_ = std::max(now_, realtime);
  const bool due = std::any_of(jobs_.begin(), jobs_.end(),
                               [this](const Job& j) { return j.due <= now_ + 1e-9; });
  if (!due) return;
  working_ = true;
  wake_.notify_all();
  idle_.wait(lock, [this] { return !working_; });
}

void Simulation::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || working_; });
    if (stopping_) return;
    // Due jobs in the order they were scheduled; a job may schedule more.
    for (;;) {
      auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
      });
      if (next == jobs_.end() || next->due > now_ + 1e-9) break;
      // Moved out and run unlocked, so that the job itself can call Schedule or Now, which take
      // the same mutex.
      std::function<void()> work = std::move(next->work);
      jobs_.erase(next);
      lock.unlock();
      work();
      lock.lock();
    }
    working_ = false;
    idle_.notify_all();
  }
}

void ShownLog::Add(const std::string& what) {
  std::lock_guard lock(mutex_);
  shown_.push_back(what);
}

// With three entries, mark 1 gives the last two; a mark at or past the end gives none.
std::vector<std::string> ShownLog::Since(size_t mark) {
  std::lock_guard lock(mutex_);
  if (mark >= shown_.size()) return {};
  return {shown_.begin() + static_cast<std::ptrdiff_t>(mark), shown_.end()};
}

size_t ShownLog::Count() {
  std::lock_guard lock(mutex_);
  return shown_.size();
}

void ShownLog::Clear() {
  std::lock_guard lock(mutex_);
  shown_.clear();
}

}  // namespace adnet
