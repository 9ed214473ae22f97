/*
 * Gives each object a slot and a generation, and resolves that pair back to the object while it
 * lives. A freed slot is reused with a higher generation: after slot 1 passes from generation 1 to
 * 2, a Ref holding (1, 1) resolves to null.
 */
#include "engine/Object.h"

#include <vector>

namespace ls {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

// Slot 0 is never used, so a zero Ref is always null.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free_slots;
  return free_slots;
}
size_t live_count = 0;

}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free_slots = FreeSlots();
  if (!free_slots.empty()) {
    slot_ = free_slots.back();
    free_slots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  // Taken only after the push_back above, which may move the whole table.
  Slot& s = slots[slot_];
  s.object = this;
  generation_ = ++s.generation;
  ++live_count;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  Slot& s = Slots()[slot_];
  s.object = nullptr;
  FreeSlots().push_back(slot_);
  --live_count;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const Slot& s = slots[slot];
  // A freed slot keeps its generation until reuse, but its object is already null.
  return s.generation == generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
  return live_count;
}

}  // namespace ls
