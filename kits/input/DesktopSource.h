#pragma once
// Keyboard, mouse and game pad as a source of the touch-input kit, through a
// table of bindings (Bindings.h; the player's own, or the defaults below).
// The front end reports device events in these terms (it maps its own key
// codes to Control); the kit knows no device library.
//
// Default bindings:
//   W A S D / arrows   "Forward" "Left" "Back" "Right", and the move stick axes
//   mouse motion       "Mouse X", "Mouse Y" (times mouseSensitivity)
//   left / right button "Fire" / "Zoom"      wheel   "Mouse Scroll Wheel"
//   Shift "Sprint"  Space "Jump"  C "Crouch"  Z "Prone"  Q / E "Lean Left" / "Lean Right"
//   F "Use"  G "Throw Grenade"  V "Melee Attack"  T "Toggle Flashlight"
//   B "Bullet Time"  P "Pause"  1 … 9, 0  "Select Weapon 1" … "Select Weapon 0"
//   R  the reload control (onReload)
//   pad: left stick move, right stick look, triggers "Xbox R Trigger" /
//   "Xbox L Trigger", d-pad "Xbox Dpad X" / "Xbox Dpad Y" (these are fixed);
//   A "Jump", B "Crouch", X reload, Y "Select Next Weapon", shoulders
//   "Throw Grenade" / "Bullet Time", stick clicks "Sprint" / "Melee Attack",
//   Start "Pause" (these can be bound again)
#include <array>
#include <functional>

#include "kits/input/Bindings.h"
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

  // The table in use; the defaults until set.
  void SetBindings(const Bindings& bindings);
  const Bindings& bindings() const { return bindings_; }

  // A key, mouse button or pad button went down or up.
  void SetControl(Control control, bool down);
  // The same for the keys and buttons of the first desktop build.
  void SetKey(Key key, bool down);
  void SetMouseButton(MouseButton button, bool down);
  void AddMouseMotion(float dx, float dy);
  void AddWheel(float notches);
  void SetPadAxis(PadAxis axis, float value);
  void SetPadButton(PadButton button, bool down);
  // Lets go of everything (the window lost focus).
  void ReleaseAll();

  float mouseSensitivity = 0.1f;
  // The pad's look stick is scaled by this (the mouse is not).
  float padLookSensitivity = 1.0f;
  // Looking up pitches down, for mouse and pad alike.
  bool invertLook = false;
  // Runs when the reload control (R) goes down; the game binds it to the
  // bridge's Reload.
  std::function<void()> onReload;

  void Contribute(Contribution& frame) override;

 private:
  static constexpr size_t kControls = size_t(Control::Count);
  Bindings bindings_;
  std::array<bool, kControls> down_{};
  std::array<bool, kControls> tapped_{};      // went down since the last frame
  std::array<ButtonId, kControls> button_{};  // the named input a control holds
  std::array<bool, kControls> reload_{};      // the control is the reload control
  std::array<float, size_t(PadAxis::Count)> pad_{};
  std::array<bool, size_t(PadButton::Count)> dpad_{};
  float mouseDx_ = 0.0f, mouseDy_ = 0.0f, wheel_ = 0.0f;
  ButtonId forward_, back_, left_, right_;
  AxisId moveX_, moveY_, lookX_, lookY_, mouseX_, mouseY_, wheelAxis_, rightTrigger_, leftTrigger_,
      dpadX_, dpadY_;
};

}  // namespace input
