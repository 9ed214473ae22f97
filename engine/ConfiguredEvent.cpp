/*
 * Stores calls as target, operation name and optional argument, and resolves the names when the
 * event fires. Invoke copies the lists, fills in a missing argument from the passed value and
 * hands over to CallOperation, which looks up the operation through the target's class and checks
 * the argument count. Code listeners run after the configured calls.
 */
#include "engine/ConfiguredEvent.h"

#include "engine/Log.h"

namespace ls {

void ConfiguredEvent::Add(Component* target, std::string operation) {
  calls_.push_back({target, std::move(operation), {}});
}

void ConfiguredEvent::Add(Component* target, std::string operation, Value argument) {
  calls_.push_back({target, std::move(operation), {Arg{std::move(argument), nullptr}}});
}

void ConfiguredEvent::AddObjectArgument(Component* target, std::string operation,
                                        Object* argument) {
  calls_.push_back({target, std::move(operation), {Arg{{}, argument}}});
}

void ConfiguredEvent::Invoke() const {
  Invoke(Value());
}

void ConfiguredEvent::Invoke(const Value& value) const {
  // Copies: a call may change this event (a button rewiring itself).
  auto calls = calls_;
  auto listeners = listeners_;
  for (const Call& call : calls) {
    Component* target = call.target.get();
    if (!target) continue;
    std::vector<Arg> args = call.args;
    const OpDesc* op = target->classInfo() ? target->classInfo()->FindOp(call.operation) : nullptr;
    // A configured argument wins over the passed value: with 0.5 passed, a call set up with 3
    // still gets 3, while one set up with none gets 0.5 if its operation takes one.
    if (op && args.empty() && op->args.size() == 1 && !value.IsNone())
      args.push_back({value, nullptr});
    CallOperation(*target, call.operation, args);
  }
  for (const auto& listener : listeners) listener();
}

bool CallOperation(Component& target, const std::string& operation, const std::vector<Arg>& args,
                   Value* result) {
  const ClassInfo* info = target.classInfo();
  const OpDesc* op = info ? info->FindOp(operation) : nullptr;
  if (!op) {
    Log::Write(target.className() + " on " + target.DisplayName() + " has no operation " +
               operation);
    return false;
  }
  // Checked before invoke, so *result stays untouched on failure.
  if (op->args.size() != args.size()) {
    Log::Write(target.className() + "." + operation + " takes " + std::to_string(op->args.size()) +
               " argument(s), not " + std::to_string(args.size()));
    return false;
  }
  Value v = op->invoke(target, args);
  if (result) *result = std::move(v);
  return true;
}

}  // namespace ls
