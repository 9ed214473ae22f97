#pragma once
// Identity of everything that lives in a scene (objects and components), and
// handles that know when what they point at is gone.
//
// Each Object takes a slot in one table; a Ref stores the slot and its
// generation, so a Ref to a destroyed object resolves to nullptr instead of
// dangling. Copying an Object gives the copy a new identity.
#include <cstdint>
#include <string>

namespace ls {

class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }  // identity is never copied
  virtual ~Object();

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

  // The object's name for messages and scenario output.
  virtual std::string DisplayName() const = 0;

  // The live object in a slot, or nullptr when the generation does not match.
  static Object* Resolve(uint32_t slot, uint32_t generation);
  // Number of live objects (for tests and the debug inspector).
  static size_t LiveCount();

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: a Ref is made from a pointer as freely as a pointer
    if (target) {
      slot_ = target->slot();
      generation_ = target->generation();
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Object::Resolve(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace ls
