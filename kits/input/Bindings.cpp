/*
 * Keeps the table of which control holds which action, and the text names of both. Actions fixes
 * the set and order of the rows, so an action's index means the same row in every table. Bind is
 * the checked way to change a slot, relying on Holder to keep a control from serving two places;
 * Defaults fills its slots directly.
 */
#include "kits/input/Bindings.h"

#include <algorithm>

#include "kits/input/VirtualInput.h"

namespace input {
namespace {

// The table is indexed by the value of Control. A control added to the enum but not here would be
// left with an empty name.
std::vector<std::string> MakeControlNames() {
  std::vector<std::string> names(size_t(Control::Count));
  auto at = [&](Control c) -> std::string& { return names[size_t(c)]; };
  at(Control::None) = "None";
  // These loops count up from the first member of a run, so the letters, the digits and F1 to F10
  // must stay consecutive in the enum.
  for (int i = 0; i < 26; ++i) at(Control(int(Control::A) + i)) = std::string(1, char('A' + i));
  for (int i = 0; i < 10; ++i) at(Control(int(Control::Num0) + i)) = std::string(1, char('0' + i));
  for (int i = 0; i < 10; ++i) at(Control(int(Control::F1) + i)) = "F" + std::to_string(i + 1);
  // F12 is set on its own because the enum has no F11: the value after F10 is already F12.
  at(Control::F12) = "F12";
  const std::pair<Control, const char*> named[] = {
      {Control::Up, "Up"},
      {Control::Down, "Down"},
      {Control::Left, "Left"},
      {Control::Right, "Right"},
      {Control::Space, "Space"},
      {Control::Tab, "Tab"},
      {Control::Enter, "Enter"},
      {Control::Backspace, "Backspace"},
      {Control::LeftShift, "Left Shift"},
      {Control::RightShift, "Right Shift"},
      {Control::LeftCtrl, "Left Ctrl"},
      {Control::RightCtrl, "Right Ctrl"},
      {Control::LeftAlt, "Left Alt"},
      {Control::RightAlt, "Right Alt"},
      {Control::Minus, "-"},
      {Control::Equals, "="},
      {Control::LeftBracket, "["},
      {Control::RightBracket, "]"},
      {Control::Semicolon, ";"},
      {Control::Apostrophe, "'"},
      {Control::Comma, ","},
      {Control::Period, "."},
      {Control::Slash, "/"},
      {Control::Backslash, "\\"},
      {Control::Grave, "`"},
      {Control::MouseLeft, "Mouse Left"},
      {Control::MouseRight, "Mouse Right"},
      {Control::MouseMiddle, "Mouse Middle"},
      {Control::MouseBack, "Mouse Back"},
      {Control::MouseForward, "Mouse Forward"},
      {Control::PadA, "Pad A"},
      {Control::PadB, "Pad B"},
      {Control::PadX, "Pad X"},
      {Control::PadY, "Pad Y"},
      {Control::PadLeftShoulder, "Pad Left Shoulder"},
      {Control::PadRightShoulder, "Pad Right Shoulder"},
      {Control::PadLeftStick, "Pad Left Stick"},
      {Control::PadRightStick, "Pad Right Stick"},
      {Control::PadStart, "Pad Start"},
  };
  for (const auto& [control, name] : named) at(control) = name;
  return names;
}

const std::vector<std::string>& ControlNames() {
  static const std::vector<std::string> names = MakeControlNames();
  return names;
}

}  // namespace

bool IsPadControl(Control c) {
  // Pad controls must stay together at the end of the enum, or this range test takes in others.
  return c >= Control::PadA && c < Control::Count;
}

const std::string& ControlName(Control c) {
  // A value outside the enum gets entry 0, "None", rather than reading past the table.
  return ControlNames()[size_t(c) < size_t(Control::Count) ? size_t(c) : 0];
}

// The match is exact, including case and spaces. *control is written only on success.
bool ControlByName(std::string_view name, Control* control) {
  const std::vector<std::string>& names = ControlNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) {
      *control = Control(i);
      return true;
    }
  return false;
}

// Built once, on first use: the named buttons in VirtualInput's order, then reload as the last
// row.
const std::vector<std::string>& Bindings::Actions() {
  static const std::vector<std::string> actions = [] {
    std::vector<std::string> names = VirtualInput::ButtonNames();
    names.push_back(kReload);
    return names;
  }();
  return actions;
}

int Bindings::ActionIndex(std::string_view action) {
  const std::vector<std::string>& actions = Actions();
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i] == action) return int(i);
  return -1;
}

Bindings::Bindings() {
  for (const std::string& action : Actions()) entries_.push_back({action, {}});
}

Bindings Bindings::Defaults() {
  Bindings b;
  auto bind = [&b](const char* action, Control key, Control second = Control::None,
                   Control pad = Control::None) {
    // The action must exist: an index of -1 cast to size_t would point far outside the table.
    Entry& e = b.entries_[size_t(ActionIndex(action))];
    // These writes skip Bind's checks, so the list below must itself avoid giving one control to
    // two actions and keep pad controls in the third place.
    e.slots = {key, second, pad};
  };
  bind("Forward", Control::W, Control::Up);
  bind("Left", Control::A, Control::Left);
  bind("Back", Control::S, Control::Down);
  bind("Right", Control::D, Control::Right);
  bind("Sprint", Control::LeftShift, Control::RightShift, Control::PadLeftStick);
  bind("Fire", Control::MouseLeft);
  bind("Zoom", Control::MouseRight);
  bind("Jump", Control::Space, Control::None, Control::PadA);
  bind("Crouch", Control::C, Control::None, Control::PadB);
  bind("Prone", Control::Z);
  bind("Lean Left", Control::Q);
  bind("Lean Right", Control::E);
  bind("Use", Control::F);
  bind("Throw Grenade", Control::G, Control::None, Control::PadLeftShoulder);
  bind("Melee Attack", Control::V, Control::None, Control::PadRightStick);
  bind("Toggle Flashlight", Control::T);
  bind("Bullet Time", Control::B, Control::None, Control::PadRightShoulder);
  bind("Pause", Control::P, Control::None, Control::PadStart);
  bind("Select Next Weapon", Control::None, Control::None, Control::PadY);
  bind(kReload, Control::R, Control::None, Control::PadX);
  // The digit is both the end of the action's name and the offset from Num0, so "Select Weapon 3"
  // gets the 3 key.
  for (int d = 0; d <= 9; ++d)
    bind(("Select Weapon " + std::to_string(d)).c_str(), Control(int(Control::Num0) + d));
  bind("Select Weapon 11", Control::L);  // the rocket launcher, where a mission has one
  return b;
}

Control Bindings::Get(int action, int slot) const {
  if (action < 0 || size_t(action) >= entries_.size() || slot < 0 || slot >= kSlots)
    return Control::None;
  return entries_[size_t(action)].slots[size_t(slot)];
}

// None marks a free slot, so it has no holder. *slot is written only when the control is found.
int Bindings::Holder(Control control, int* slot) const {
  if (control == Control::None) return -1;
  for (size_t a = 0; a < entries_.size(); ++a)
    for (int s = 0; s < kSlots; ++s)
      if (entries_[a].slots[size_t(s)] == control) {
        if (slot) *slot = s;
        return int(a);
      }
  return -1;
}

// Nothing is changed unless the answer is Bound, and binding None clears the slot. With the
// defaults, asking for G on "Use" gives Taken and the holder "Throw Grenade".
Bindings::Result Bindings::Bind(int action, int slot, Control control, std::string* holder) {
  if (action < 0 || size_t(action) >= entries_.size() || slot < 0 || slot >= kSlots)
    return Result::NoSuchSlot;
  if (control == Control::None) {
    Clear(action, slot);
    return Result::Bound;
  }
  // Both sides must agree: a pad control fits only the pad slot, and that slot takes nothing else.
  if (IsPadControl(control) != (slot == kPadSlot)) return Result::WrongDevice;
  int held_slot = 0;
  const int held_by = Holder(control, &held_slot);
  if (held_by == action && held_slot == slot) return Result::Bound;
  if (held_by >= 0) {
    if (holder) *holder = entries_[size_t(held_by)].action;
    // This also covers the same action's other slot: Up already sits in the second slot of
    // "Forward", so asking for it in the first gives Taken with "Forward" as holder.
    return Result::Taken;
  }
  entries_[size_t(action)].slots[size_t(slot)] = control;
  return Result::Bound;
}

void Bindings::Clear(int action, int slot) {
  if (action < 0 || size_t(action) >= entries_.size() || slot < 0 || slot >= kSlots) return;
  entries_[size_t(action)].slots[size_t(slot)] = Control::None;
}

// Rows are compared by position and slots alone; names need no check because every table takes its
// rows from Actions.
bool Bindings::operator==(const Bindings& other) const {
  return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
                    [](const Entry& a, const Entry& b) { return a.slots == b.slots; });
}

}  // namespace input
