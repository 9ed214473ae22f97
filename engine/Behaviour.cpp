/*
 * Connects a behaviour to the engine: switching it on or off runs its lifecycle hooks, while
 * sequences and delayed calls are forwarded to the engine's sequencer with the behaviour as their
 * owner. Most calls need a current engine; only the destructor and SetEnabled check for one first.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"

namespace ls {

Behaviour::~Behaviour() {
  // Objects torn down without their removal hooks (a test fixture, the end of
  // the process) still leave nothing behind in the engine.
  if (Engine* engine = Engine::Current()) {
    engine->sequencer().StopAll(*this);
    engine->sequencer().CancelInvoke(*this, "");
    if (hookSlots_[0] >= 0 || hookSlots_[1] >= 0 || hookSlots_[2] >= 0)
      engine->UnregisterHooks(*this);
  }
}

// Before Awake, or once destroyed, only the flag changes and no hook runs.
void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!awoken_ || destroyed_ || !Engine::Current()) return;
  if (value) {
    Engine::Get().EnableBehaviour(*this);
  } else if (enabledCalled_) {
    // Cleared first, so isActiveAndEnabled() is already false inside OnDisable.
    enabledCalled_ = false;
    OnDisable();
  }
}

void Behaviour::StartSequence(TimedSequence sequence, std::string name) {
  Engine::Get().sequencer().Start(*this, std::move(sequence), std::move(name));
}

void Behaviour::StartSequence(std::string_view operation) {
  const OpDesc* op = classInfo() ? classInfo()->FindOp(operation) : nullptr;
  // The operation is invoked with an empty argument list, so one that takes arguments is refused.
  if (!op || !op->returnsSequence || !op->args.empty()) {
    Log::Write("Cannot start sequence " + className() + "." + std::string(operation) +
               ": no operation of that name returns a sequence");
    return;
  }
  op->invoke(*this, {});
}

void Behaviour::StopSequence(std::string_view operation) {
  Engine::Get().sequencer().Stop(*this, operation);
}

void Behaviour::StopAllSequences() {
  Engine::Get().sequencer().StopAll(*this);
}

void Behaviour::Invoke(std::string_view operation, float seconds) {
  // The negative interval marks a single call; InvokeRepeating passes its own here.
  Engine::Get().sequencer().Invoke(*this, std::string(operation), seconds, -1.0);
}

void Behaviour::InvokeRepeating(std::string_view operation, float seconds, float interval) {
  Engine::Get().sequencer().Invoke(*this, std::string(operation), seconds, interval);
}

void Behaviour::CancelInvoke(std::string_view operation) {
  // The sequencer takes an empty name as "all calls", so an empty name must stop here; the
  // overload without arguments is the way to cancel everything.
  if (operation.empty()) return;
  Engine::Get().sequencer().CancelInvoke(*this, operation);
}

void Behaviour::CancelInvoke() {
  Engine::Get().sequencer().CancelInvoke(*this, "");
}

bool Behaviour::IsInvoking(std::string_view operation) const {
  return Engine::Get().sequencer().IsInvoking(*this, operation);
}

}  // namespace ls
