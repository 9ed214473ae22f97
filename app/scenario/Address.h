#pragma once
// Object and field addresses of scenario scripts.
//
//   Canvas/Shop/BuyBtn          a path of names from the roots; Name[2] is the
//                               third sibling of that name
//   GamePlay.LevelDetails[3].Rewards
//                               a field of the first GamePlay in the scene,
//                               through records, arrays and references
//   GameManager.sound, Time.timeScale
//                               class-wide values
//   ….../NAME, ….../#i          a child by name or by position
#include <string>
#include <string_view>

#include "app/scenario/Tokenizer.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace scenario {

struct Target {
  enum class Kind { Object, Component, Slot, Property };
  Kind kind = Kind::Object;
  ls::SceneObject* object = nullptr;
  ls::Component* component = nullptr;
  ls::Slot slot;                            // Kind::Slot
  const ls::FieldDesc* property = nullptr;  // Kind::Property, with owner
  void* owner = nullptr;

  // The object the address stands for: the object itself, a component's
  // object, or the object a reference field points at (nullptr when empty).
  ls::SceneObject* AsObject() const;
  // The component the address stands for, or nullptr.
  ls::Component* AsComponent() const;
  // The value at the address, as `get` prints it.
  ls::Value Read() const;
  // The type of the value (nullptr for objects and components).
  const ls::TypeDesc* ValueType() const;
};

// Resolves an address in the running game; throws LineError with the reason.
Target Resolve(const std::string& address, const ls::Engine& engine);

// The first component of a registered class in the scene that has not been
// destroyed, active or not; nullptr when there is none.
ls::Component* FirstInstance(const ls::ClassInfo& info, const ls::Engine& engine);

}  // namespace scenario
