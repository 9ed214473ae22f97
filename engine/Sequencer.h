#pragma once
// Runs the timed sequences and delayed calls of every behaviour.
//
// Both are resumed at their own step of the frame (Engine::RunFrame). Waits
// compare the clocks with a target time, so a wait of n × d seconds ends on
// the first frame at which n × d seconds have passed, and a wait never ends in
// the frame that started it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TimedSequence.h"

namespace ls {

class Behaviour;

class Sequencer {
 public:
  ~Sequencer();

  // Takes the sequence over and runs it until its first wait. Returns its id
  // (0 when it finished at once or could not start).
  unsigned long long Start(Behaviour& owner, TimedSequence sequence, std::string name);
  void Stop(const Behaviour& owner, std::string_view name);
  void StopAll(const Behaviour& owner);
  bool IsRunning(unsigned long long id) const;
  size_t RunningCount() const;
  // The sequence step of the frame.
  void ResumeDue();

  void Invoke(Behaviour& owner, std::string name, double seconds, double repeat_interval);
  void CancelInvoke(const Behaviour& owner, std::string_view name);  // "" cancels all
  bool IsInvoking(const Behaviour& owner, std::string_view name) const;
  // The delayed-call step of the frame.
  void RunDueCalls();

  // Drops everything (application restart).
  void Clear();

 private:
  struct Running {
    unsigned long long id = 0;
    Behaviour* owner = nullptr;
    std::string name;
    TimedSequence::Handle handle;
    long yieldedFrame = 0;
    double target = 0.0;
    bool stopped = false;
    bool executing = false;
  };
  struct DelayedCall {
    Behaviour* owner = nullptr;
    std::string name;
    double due = 0.0;
    double interval = -1.0;  // < 0: once
    bool cancelled = false;
  };

  // Resumes one sequence and records what it waits for next.
  void Resume(Running& running);
  void Schedule(Running& running);
  bool Due(const Running& running) const;
  void Finish(Running& running);
  void Sweep();

  std::vector<std::unique_ptr<Running>> running_;
  std::vector<DelayedCall> calls_;
  unsigned long long nextId_ = 1;
  bool resumingStep_ = false;
  bool callingStep_ = false;
};

}  // namespace ls
