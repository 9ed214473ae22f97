#pragma once
// Timed sequences: resumable routines written as C++20 coroutines.
//
//   TimedSequence GamePlay::Countdown() {
//     co_await WaitSeconds(1.0f);       // scaled seconds: stops while time scale is 0
//     co_await WaitRealSeconds(0.1f);   // real seconds: goes on during a pause
//     co_await NextFrame();             // resume in the next frame
//     co_await WaitForClip(clip);       // the clip's length, in scaled seconds
//     co_await OtherSequence();         // run another sequence to its end
//   }
//
// A sequence belongs to the behaviour that starts it (Behaviour::StartSequence)
// and is resumed at the sequence step of the frame. It stops when the
// behaviour's object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <utility>

namespace ls {

class Behaviour;
class AudioClip;

struct Wait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Sequence };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;
};

inline Wait NextFrame() {
  return {Wait::Kind::NextFrame, 0.0};
}
inline Wait WaitSeconds(double seconds) {
  return {Wait::Kind::ScaledSeconds, seconds};
}
inline Wait WaitRealSeconds(double seconds) {
  return {Wait::Kind::RealSeconds, seconds};
}
Wait WaitForClip(const AudioClip* clip);

class TimedSequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ChildAwaiter {
    Handle child;
    promise_type* parent = nullptr;
    bool await_ready();
    void await_suspend(std::coroutine_handle<>) {}
    void await_resume() {}
  };

  struct promise_type {
    Wait wait;
    unsigned long long awaitedSequence = 0;  // id of the child being awaited
    Behaviour* owner = nullptr;
    std::exception_ptr error;

    TimedSequence get_return_object() { return TimedSequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    ChildAwaiter await_transform(TimedSequence child) { return {child.Release(), this}; }
  };

  TimedSequence() = default;
  explicit TimedSequence(Handle handle) : handle_(handle) {}
  TimedSequence(TimedSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  TimedSequence& operator=(TimedSequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  TimedSequence(const TimedSequence&) = delete;
  TimedSequence& operator=(const TimedSequence&) = delete;
  ~TimedSequence() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return bool(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

}  // namespace ls
