#pragma once
// The machinery behind a simulated ad network: a worker thread that does the
// network's work (loads, initialisation) and raises its events, on the
// game's real-time clock.
//
// The game advances the clock once a frame (Advance); the worker then runs
// every job that has come due and Advance returns when it is done. Events
// are raised on the worker thread, as a real network raises them on its
// own; the game forwards them to its main thread. Because the clock is the
// game's, a headless run with its virtual clock sees the same events in the
// same frames every time.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace adnet {

class Simulation {
 public:
  explicit Simulation(std::string name);
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  // Runs `job` on the worker thread once the clock has passed now + delay.
  void Schedule(double delay, std::function<void()> job);
  // Moves the clock to `realtime` and waits until every job due by then has run.
  void Advance(double realtime);
  double Now() const;
  // Drops pending jobs (the application restarts).
  void Reset();

  // Real seconds a load or an initialisation takes.
  double latency = 0.25;

 private:
  struct Job {
    double due;
    unsigned long long order;
    std::function<void()> work;
  };
  void Run();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Job> jobs_;
  double now_ = 0.0;
  unsigned long long nextOrder_ = 0;
  bool working_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

// What both networks have shown since the start, in order ("P rewarded",
// "K default", …), for the front end's ad cards and for scripts.
class ShownLog {
 public:
  static void Add(const std::string& what);
  static std::vector<std::string> Since(size_t mark);
  static size_t Count();
  static void Clear();

 private:
  static inline std::mutex mutex_;
  static inline std::vector<std::string> shown_;
};

}  // namespace adnet
