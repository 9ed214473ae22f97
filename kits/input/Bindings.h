#pragma once
// Which key, mouse button or game-pad button holds which named input of the
// kit. Every button name of VirtualInput can be bound, and so can the reload
// control (kReload), which is no named input but a call into the game.
//
// Each action has kKeySlots slots for keyboard and mouse and one for the
// pad. A control holds at most one action: binding one that is taken is
// refused, and the answer names the action that holds it. The back key
// (Escape, the pad's Back), F11 and Alt+Enter belong to the window and have
// no Control at all, so they cannot be bound.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace input {

enum class Control : std::uint8_t {
  None,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Up, Down, Left, Right, Space, Tab, Enter, Backspace,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F12,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Apostrophe, Comma, Period, Slash,
  Backslash, Grave,
  MouseLeft, MouseRight, MouseMiddle, MouseBack, MouseForward,
  PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadLeftStick, PadRightStick,
  PadStart,
  // clang-format on
  Count
};

bool IsPadControl(Control c);
// "G", "Left Shift", "Mouse Left", "Pad A"; "None" for Control::None.
const std::string& ControlName(Control c);
// The control of a name; false when no control has it.
bool ControlByName(std::string_view name, Control* control);

// The action that is the bridge's reload control rather than a named input.
inline constexpr char kReload[] = "Reload";

class Bindings {
 public:
  static constexpr int kKeySlots = 2;
  static constexpr int kPadSlot = kKeySlots;  // slots 0, 1: keys and mouse; 2: pad
  static constexpr int kSlots = kKeySlots + 1;

  struct Entry {
    std::string action;
    std::array<Control, kSlots> slots{};
  };
  enum class Result { Bound, Taken, WrongDevice, NoSuchSlot };

  // The desktop defaults (see the README's controls).
  static Bindings Defaults();
  // An empty table: every action, nothing bound.
  Bindings();

  // Every bindable action, in the order the settings list them.
  static const std::vector<std::string>& Actions();
  const std::vector<Entry>& entries() const { return entries_; }
  // The index of an action; -1 when there is none of that name.
  static int ActionIndex(std::string_view action);

  Control Get(int action, int slot) const;
  // Binds `control` to the slot. Refused when it is taken by another slot
  // (*holder is then that action's name) or belongs to the other device.
  // Binding the control a slot already has is Bound and changes nothing.
  Result Bind(int action, int slot, Control control, std::string* holder = nullptr);
  void Clear(int action, int slot);
  // The action holding a control, -1 when none; *slot says where.
  int Holder(Control control, int* slot = nullptr) const;

  bool operator==(const Bindings& other) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace input
