#pragma once
// Run-time descriptions of the game's types: what fields a behaviour, record
// or engine component has, and which of its operations can be called by name.
//
// Buttons, configured events, delayed calls, named sequences, the scenario
// runner and the debug inspector all bind through these tables. A class
// describes itself once, in a short table next to its definition (see
// engine/Register.h for how to write one).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Value.h"

namespace ls {

class Object;
class Component;

enum class Kind { Int, Float, Double, Bool, String, Enum, Vec2, Vec3, Ref, Record, Array };

struct TypeDesc;

// One field of a record or class. Plain fields have an address; properties
// (values the engine keeps behind a setter) have get and set instead.
struct FieldDesc {
  std::string name;
  const TypeDesc* type = nullptr;
  std::function<void*(void* owner)> address;
  std::function<Value(void* owner)> get;
  std::function<bool(void* owner, const Value& value)> set;
  bool classWide = false;

  bool IsProperty() const { return !address; }
};

struct TypeDesc {
  Kind kind = Kind::Int;
  std::string name;

  // Enum: names by value, and access to the stored value as an int.
  std::vector<std::pair<std::string, int>> enumerators;
  int (*readEnum)(const void*) = nullptr;
  void (*writeEnum)(void*, int) = nullptr;

  // Ref: the referenced object (nullptr when empty or gone) and assignment,
  // which fails when the object is not of the referenced type.
  Object* (*resolveRef)(const void*) = nullptr;
  bool (*assignRef)(void*, Object*) = nullptr;

  // Record: its fields in declaration order.
  std::vector<FieldDesc> fields;

  // Array: element type, size and element address.
  const TypeDesc* element = nullptr;
  size_t (*arraySize)(const void*) = nullptr;
  void* (*arrayAt)(void*, size_t) = nullptr;

  const FieldDesc* FindField(std::string_view field_name) const;
  // Enumerator value by name, or by its number written as digits.
  bool ParseEnum(const Value& value, int* out) const;
};

// A place holding a value of a described type.
struct Slot {
  const TypeDesc* type = nullptr;
  void* address = nullptr;
};

// Reads a scalar slot (int, float, bool, string, enum as its number, vec3 as
// "x y z", ref as the object's name or "none").
Value ReadSlot(const Slot& slot);
// Writes a scalar slot; on a type mismatch returns false and says why.
bool WriteSlot(const Slot& slot, const Value& value, std::string* error);

// Arguments of an operation called by name.
enum class ArgKind { None, Int, Float, Bool, String, Object };
const char* ArgKindName(ArgKind kind);

struct Arg {
  Value value;
  Object* object = nullptr;  // for ArgKind::Object
};

struct OpDesc {
  std::string name;
  std::vector<ArgKind> args;  // buttons and events bind operations of at most one
  bool returnsValue = false;
  bool returnsSequence = false;
  // Calls the operation on a component of the class. An operation returning a
  // timed sequence has it started on that component, under the operation's
  // name; one returning a value gives it back.
  // The caller passes exactly args.size() arguments of the listed kinds.
  std::function<Value(Component& target, const std::vector<Arg>& args)> invoke;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  bool isBehaviour = false;
  uint32_t hooks = 0;  // Hook bits the class overrides (see Behaviour.h)
  std::vector<FieldDesc> fields;
  std::vector<OpDesc> ops;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;

  const FieldDesc* FindField(std::string_view field_name) const;
  const OpDesc* FindOp(std::string_view op_name) const;
};

// A class-wide root that is not a component: the game registry, the clocks.
struct RootInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  std::function<void*()> instance;
};

class ClassRegistry {
 public:
  static void Add(ClassInfo info);
  static void AddRoot(RootInfo root);
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Of(std::type_index type);
  static const RootInfo* FindRoot(std::string_view name);
  static std::vector<std::string> ClassNames();
  // Class-wide values that must start afresh when the application restarts
  // register how to reset themselves here.
  static void OnRestart(std::function<void()> reset);
  static void RunRestartHooks();
};

}  // namespace ls
