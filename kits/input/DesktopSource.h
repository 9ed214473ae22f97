#pragma once
// Keyboard, mouse and game pad as a source of the touch-input kit, with the
// game's default desktop bindings. The front end reports device events in
// these terms (it maps its own key codes to Key); the kit knows no device
// library.
//
//   W A S D / arrows   "Forward" "Left" "Back" "Right", and the move stick axes
//   mouse motion       "Mouse X", "Mouse Y" (times mouseSensitivity)
//   left / right button "Fire" / "Zoom"      wheel   "Mouse Scroll Wheel"
//   Shift "Sprint"  Space "Jump"  C "Crouch"  Z "Prone"  Q / E "Lean Left" / "Lean Right"
//   F "Use"  G "Throw Grenade"  V "Melee Attack"  T "Toggle Flashlight"
//   B "Bullet Time"  P "Pause"  1 … 9, 0  "Select Weapon 1" … "Select Weapon 0"
//   R  the reload control (onReload)
//   pad: left stick move, right stick look, triggers "Xbox R Trigger" /
//   "Xbox L Trigger", d-pad "Xbox Dpad X" / "Xbox Dpad Y"
#include <array>
#include <functional>

#include "kits/input/VirtualInput.h"

namespace input {

enum class Key {
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  Shift,
  Space,
  C,
  Z,
  Q,
  E,
  F,
  G,
  V,
  T,
  B,
  P,
  R,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Num0,
  Count
};
enum class MouseButton { Left, Right, Count };
enum class PadAxis {
  LeftX,
  LeftY,
  RightX,
  RightY,
  LeftTrigger,
  RightTrigger,
  Count
};  // sticks: up is +Y
enum class PadButton { DpadUp, DpadDown, DpadLeft, DpadRight, Count };

class DesktopSource final : public Source {
 public:
  DesktopSource();

  void SetKey(Key key, bool down);
  void SetMouseButton(MouseButton button, bool down);
  void AddMouseMotion(float dx, float dy);
  void AddWheel(float notches);
  void SetPadAxis(PadAxis axis, float value);
  void SetPadButton(PadButton button, bool down);
  // Lets go of everything (the window lost focus).
  void ReleaseAll();

  float mouseSensitivity = 0.1f;
  // Runs when R goes down; the game binds it to the bridge's Reload.
  std::function<void()> onReload;

  void Contribute(Contribution& frame) override;

 private:
  std::array<bool, size_t(Key::Count)> keys_{};
  std::array<bool, size_t(MouseButton::Count)> mouse_{};
  std::array<bool, size_t(Key::Count)> keyTapped_{};  // went down since the last frame
  std::array<bool, size_t(MouseButton::Count)> mouseTapped_{};
  std::array<float, size_t(PadAxis::Count)> pad_{};
  std::array<bool, size_t(PadButton::Count)> dpad_{};
  float mouseDx_ = 0.0f, mouseDy_ = 0.0f, wheel_ = 0.0f;
  std::array<ButtonId, size_t(Key::Count)> keyButton_{};
  ButtonId fire_, zoom_, forward_, back_, left_, right_;
  AxisId moveX_, moveY_, lookX_, lookY_, mouseX_, mouseY_, wheelAxis_, rightTrigger_, leftTrigger_,
      dpadX_, dpadY_;
};

}  // namespace input
