/*
 * Runs coroutine sequences and delayed calls by polling them against the frame clocks. Start runs
 * a sequence up to its first wait, Schedule turns that wait into a target, and ResumeDue resumes
 * each one that Due reports ready. Resumed code may start or stop sequences itself, so Finish only
 * empties a record's handle and Sweep erases the record once the step's loop is over. Delayed
 * calls follow the same pattern: they are marked cancelled first and erased after RunDueCalls has
 * finished its loop.
 */
#include "engine/Sequencer.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace ls {
namespace {

// Clocks advance in float steps; a wait of exactly n frames must not slip a
// frame because of rounding.
constexpr double kTimeEpsilon = 1e-6;

std::string Describe(const Behaviour& owner, const std::string& name) {
  return owner.className() + (name.empty() ? std::string(" sequence") : "." + name);
}

}  // namespace

// Starts the awaited child under the parent's owner. Returning true lets the parent go on without
// suspending, which happens when it has no owner or when the child's id is 0, because the child
// ended before any wait or could not start.
bool TimedSequence::ChildAwaiter::await_ready() {
  TimedSequence sequence(child);
  if (!parent->owner) return true;
  unsigned long long id = Engine::Get().sequencer().Start(*parent->owner, std::move(sequence), "");
  if (id == 0) return true;
  // Schedule and Due read these two fields from the promise once the parent has suspended. A child
  // that fails also stops running, so the parent still goes on.
  parent->wait = {Wait::Kind::Sequence, 0.0};
  parent->awaitedSequence = id;
  return false;
}

Sequencer::~Sequencer() {
  Clear();
}

void Sequencer::Clear() {
  for (auto& r : running_)
    if (r->handle) r->handle.destroy();
  running_.clear();
  calls_.clear();
}

unsigned long long Sequencer::Start(Behaviour& owner, TimedSequence sequence, std::string name) {
  if (!sequence) return 0;
  if (!owner.object() || !owner.object()->activeInHierarchy()) {
    Log::Write("Sequence " + Describe(owner, name) + " could not start: object " +
               (owner.object() ? owner.object()->name : std::string("?")) + " is inactive");
    return 0;
  }
  auto running = std::make_unique<Running>();
  running->id = nextId_++;
  running->owner = &owner;
  running->name = std::move(name);
  running->handle = sequence.Release();
  running->handle.promise().owner = &owner;
  // The record lives on the heap, so this reference survives a nested Start that makes running_
  // grow.
  Running& r = *running;
  running_.push_back(std::move(running));
  Resume(r);
  // Finish empties the handle, so a sequence that ended during its first run gives 0.
  return r.handle ? r.id : 0;
}

// While executing is set, Stop and StopAll only mark the record, because a coroutine must not be
// destroyed from inside its own running body. The mark is acted on here, after control returns.
void Sequencer::Resume(Running& r) {
  r.executing = true;
  r.handle.resume();
  r.executing = false;
  if (r.stopped || r.handle.done()) {
    Finish(r);
    return;
  }
  Schedule(r);
}

void Sequencer::Schedule(Running& r) {
  const Wait& wait = r.handle.promise().wait;
  r.yieldedFrame = Time::frameCount;
  switch (wait.kind) {
    case Wait::Kind::ScaledSeconds:
      r.target = Time::time + wait.seconds;
      break;
    case Wait::Kind::RealSeconds:
      r.target = Time::realtimeSinceStartup + wait.seconds;
      break;
    default:
      r.target = 0.0;
      break;
  }
}

bool Sequencer::Due(const Running& r) const {
  // Even a wait of zero seconds lasts until a later frame.
  if (Time::frameCount <= r.yieldedFrame) return false;
  const auto& promise = r.handle.promise();
  switch (promise.wait.kind) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::ScaledSeconds:
      // With a target of 2.0, a clock at 1.9999995 already counts as having arrived.
      return Time::time + kTimeEpsilon >= r.target;
    case Wait::Kind::RealSeconds:
      return Time::realtimeSinceStartup + kTimeEpsilon >= r.target;
    case Wait::Kind::Sequence:
      return !IsRunning(promise.awaitedSequence);
  }
  return false;
}

void Sequencer::Finish(Running& r) {
  if (!r.handle) return;
  // The exception is copied out first, since the promise that holds it dies with the coroutine.
  if (auto error = r.handle.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Write("Sequence " + Describe(*r.owner, r.name) + " stopped: " + e.what());
    } catch (...) {
      Log::Write("Sequence " + Describe(*r.owner, r.name) + " stopped by an unknown error");
    }
  }
  r.handle.destroy();
  r.handle = {};
  r.stopped = true;
}

void Sequencer::ResumeDue() {
  resumingStep_ = true;
  // The count is taken up front: sequences started during this step have already run to their
  // first wait. A child sits behind its parent in the list, so when it runs to its end here, the
  // parent goes on in the next step.
  for (size_t i = 0, n = running_.size(); i < n; ++i) {
    Running& r = *running_[i];
    if (r.stopped || !r.handle || !Due(r)) continue;
    Resume(r);
  }
  resumingStep_ = false;
  Sweep();
}

void Sequencer::Sweep() {
  if (resumingStep_) return;
  std::erase_if(running_, [](const auto& r) { return !r->handle; });
}

// The name must match exactly, and "" matches only unnamed sequences. Awaited children are
// unnamed, so stopping their parent by name does not stop them; StopAll does.
void Sequencer::Stop(const Behaviour& owner, std::string_view name) {
  for (auto& r : running_) {
    if (r->owner != &owner || r->name != name || r->stopped) continue;
    r->stopped = true;
    if (!r->executing) Finish(*r);
  }
  Sweep();
}

void Sequencer::StopAll(const Behaviour& owner) {
  for (auto& r : running_) {
    if (r->owner != &owner || r->stopped) continue;
    r->stopped = true;
    if (!r->executing) Finish(*r);
  }
  Sweep();
}

bool Sequencer::IsRunning(unsigned long long id) const {
  for (const auto& r : running_)
    if (r->id == id) return !r->stopped && r->handle;
  return false;
}

size_t Sequencer::RunningCount() const {
  return size_t(std::count_if(running_.begin(), running_.end(),
                              [](const auto& r) { return !r->stopped && r->handle; }));
}

void Sequencer::Invoke(Behaviour& owner, std::string name, double seconds, double repeat_interval) {
  calls_.push_back(
      {&owner, std::move(name), Time::time + std::max(0.0, seconds), repeat_interval, false});
}

void Sequencer::CancelInvoke(const Behaviour& owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.owner == &owner && (name.empty() || c.name == name)) c.cancelled = true;
  // Erasing during RunDueCalls would shift the entries under its index, so there the mark is
  // enough.
  if (!callingStep_) std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

bool Sequencer::IsInvoking(const Behaviour& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    return c.owner == &owner && !c.cancelled && (name.empty() || c.name == name);
  });
}

void Sequencer::RunDueCalls() {
  callingStep_ = true;
  for (size_t i = 0, n = calls_.size(); i < n; ++i) {
    if (calls_[i].cancelled || Time::time + kTimeEpsilon < calls_[i].due) continue;
    // Copies are needed because the operation may call Invoke, which can reallocate calls_.
    Behaviour* owner = calls_[i].owner;
    std::string name = calls_[i].name;
    // The entry is settled before the operation runs, so a one-off call no longer counts as
    // pending inside it. A repeat advances from its due time, not from now: due at 1.0 with
    // interval 0.5 and run at 1.02, it is next due at 1.5. The step is at least fixedDeltaTime, so
    // an interval of 0 still moves forward.
    if (calls_[i].interval < 0.0)
      calls_[i].cancelled = true;
    else
      calls_[i].due += std::max(calls_[i].interval, double(Time::fixedDeltaTime));
    const OpDesc* op = owner->classInfo() ? owner->classInfo()->FindOp(name) : nullptr;
    if (!op || !op->args.empty()) {
      Log::Write("Delayed call " + owner->className() + "." + name +
                 " has no operation without arguments of that name to run");
      continue;
    }
    op->invoke(*owner, {});
  }
  callingStep_ = false;
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace ls
