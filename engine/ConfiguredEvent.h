#pragma once
// A configured event: a list of operations to call, set up in the scene
// (a button's click, a slider's change, an animation event) and bound by
// name through the reflection tables.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflection.h"

namespace ls {

class ConfiguredEvent {
 public:
  struct Call {
    Ref<Component> target;  // the behaviour whose operation runs
    std::string operation;
    std::vector<Arg> args;  // none or one
  };

  // Calls `operation` of `target` with no argument, or with one.
  void Add(Component* target, std::string operation);
  void Add(Component* target, std::string operation, Value argument);
  void AddObjectArgument(Component* target, std::string operation, Object* argument);
  // A listener in code, added at run time.
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // Runs the configured calls in order, then the listeners. A call whose
  // target is gone is skipped; one naming an unknown operation is logged.
  void Invoke() const;
  // As Invoke, passing `value` to configured calls that take an argument but
  // were given none (a slider passes its new value).
  void Invoke(const Value& value) const;

  const std::vector<Call>& calls() const { return calls_; }
  size_t size() const { return calls_.size() + listeners_.size(); }

 private:
  std::vector<Call> calls_;
  std::vector<std::function<void()>> listeners_;
};

// Calls a registered operation of a component by name. Returns false (and
// logs why) when the component's class has no such operation or the
// arguments do not fit it.
bool CallOperation(Component& target, const std::string& operation, const std::vector<Arg>& args,
                   Value* result = nullptr);

}  // namespace ls
