/*
 * Gathers keyboard, mouse and pad events between frames and hands them over as named buttons and
 * axes in Contribute. SetBindings turns the action table round into arrays indexed by control, so
 * each event or frame needs only a lookup. Reload is the exception: it calls onReload straight
 * from the event and is not passed on as a button.
 */
#include "kits/input/DesktopSource.h"

#include <iterator>

namespace input {

namespace {

// The keys of the first desktop build, in the order of Key.
constexpr Control kKeyControls[] = {
    Control::W,    Control::A,     Control::S,         Control::D,     Control::Up,   Control::Down,
    Control::Left, Control::Right, Control::LeftShift, Control::Space, Control::C,    Control::Z,
    Control::Q,    Control::E,     Control::F,         Control::G,     Control::V,    Control::T,
    Control::B,    Control::P,     Control::R,         Control::Num1,  Control::Num2, Control::Num3,
    Control::Num4, Control::Num5,  Control::Num6,      Control::Num7,  Control::Num8, Control::Num9,
    Control::Num0};
// This catches a missing or extra entry but not a wrong order, which would make keys act as one
// another.
static_assert(std::size(kKeyControls) == size_t(Key::Count));

}  // namespace

// The ids are looked up before SetBindings and kept, so Contribute does no search by name each
// frame.
DesktopSource::DesktopSource() {
  forward_ = VirtualInput::FindButton("Forward");
  back_ = VirtualInput::FindButton("Back");
  left_ = VirtualInput::FindButton("Left");
  right_ = VirtualInput::FindButton("Right");
  moveX_ = VirtualInput::FindAxis("Joystick Move X");
  moveY_ = VirtualInput::FindAxis("Joystick Move Y");
  lookX_ = VirtualInput::FindAxis("Joystick Look X");
  lookY_ = VirtualInput::FindAxis("Joystick Look Y");
  mouseX_ = VirtualInput::FindAxis("Mouse X");
  mouseY_ = VirtualInput::FindAxis("Mouse Y");
  wheelAxis_ = VirtualInput::FindAxis("Mouse Scroll Wheel");
  rightTrigger_ = VirtualInput::FindAxis("Xbox R Trigger");
  leftTrigger_ = VirtualInput::FindAxis("Xbox L Trigger");
  dpadX_ = VirtualInput::FindAxis("Xbox Dpad X");
  dpadY_ = VirtualInput::FindAxis("Xbox Dpad Y");
  SetBindings(Bindings::Defaults());
}

void DesktopSource::SetBindings(const Bindings& bindings) {
  bindings_ = bindings;
  // Both maps are emptied first, or controls from the previous bindings would keep their old
  // actions.
  button_.fill(kMissing);
  reload_.fill(false);
  for (const Bindings::Entry& entry : bindings_.entries())
    for (Control control : entry.slots) {
      if (control == Control::None) continue;
      if (entry.action == kReload)
        reload_[size_t(control)] = true;
      else
        button_[size_t(control)] = VirtualInput::FindButton(entry.action);
    }
  // A control that no longer holds what it held lets go of it at once.
  down_.fill(false);
  tapped_.fill(false);
}

void DesktopSource::SetControl(Control control, bool down) {
  const size_t c = size_t(control);
  if (control == Control::None || c >= kControls) return;
  // Tested before down_ is updated, so repeated down events from a held key ask for only one
  // reload.
  if (down && !down_[c] && reload_[c] && onReload) onReload();
  down_[c] = down;
  if (down) tapped_[c] = true;
}

void DesktopSource::SetKey(Key key, bool down) {
  // Key::Count and anything above it is ignored, as it has no entry in the table.
  if (key < Key::Count) SetControl(kKeyControls[size_t(key)], down);
}

void DesktopSource::SetMouseButton(MouseButton button, bool down) {
  SetControl(button == MouseButton::Left ? Control::MouseLeft : Control::MouseRight, down);
}
void DesktopSource::AddMouseMotion(float dx, float dy) {
  // Motion adds up until the next Contribute, whereas the pad axes below keep only their latest
  // value and hold it from frame to frame.
  mouseDx_ += dx;
  mouseDy_ += dy;
}
void DesktopSource::AddWheel(float notches) {
  wheel_ += notches;
}
void DesktopSource::SetPadAxis(PadAxis axis, float value) {
  pad_[size_t(axis)] = value;
}
void DesktopSource::SetPadButton(PadButton button, bool down) {
  dpad_[size_t(button)] = down;
}

// Drops held input and motion not yet delivered; the bindings stay.
void DesktopSource::ReleaseAll() {
  down_.fill(false);
  tapped_.fill(false);
  pad_.fill(0.0f);
  dpad_.fill(false);
  mouseDx_ = mouseDy_ = wheel_ = 0.0f;
}

// Fills one frame and uses up the taps, mouse motion and wheel; held controls and pad values carry
// over to the next.
void DesktopSource::Contribute(Contribution& frame) {
  // A key or button that went down counts for this frame even if it came up
  // again before the frame (a quick click or tap).
  bool forward = false, back = false, left = false, right = false;
  for (size_t c = 0; c < kControls; ++c) {
    if (!down_[c] && !tapped_[c]) continue;
    const ButtonId button = button_[c];
    // Unbound controls stop here, and so does one bound to reload, which has no button id.
    if (button == kMissing) continue;
    frame.Hold(button);
    forward |= button == forward_;
    back |= button == back_;
    left |= button == left_;
    right |= button == right_;
  }
  tapped_.fill(false);
  // Opposite directions cancel: forward and back together give 1 - 1 = 0. Two keys for the same
  // direction still count as 1, since each flag is a bool.
  frame.DigitalAxis(moveY_, float(forward) - float(back));
  frame.DigitalAxis(moveX_, float(right) - float(left));
  // Inversion flips only the vertical look, for mouse and pad stick alike.
  const float pitch = invertLook ? -1.0f : 1.0f;
  frame.Axis(mouseX_, mouseDx_ * mouseSensitivity);
  frame.Axis(mouseY_, mouseDy_ * mouseSensitivity * pitch);
  frame.Axis(wheelAxis_, wheel_);
  mouseDx_ = mouseDy_ = wheel_ = 0.0f;  // motion is per frame
  frame.Axis(moveX_, pad_[size_t(PadAxis::LeftX)]);
  frame.Axis(moveY_, pad_[size_t(PadAxis::LeftY)]);
  frame.Axis(lookX_, pad_[size_t(PadAxis::RightX)] * padLookSensitivity);
  frame.Axis(lookY_, pad_[size_t(PadAxis::RightY)] * padLookSensitivity * pitch);
  frame.Axis(leftTrigger_, pad_[size_t(PadAxis::LeftTrigger)]);
  frame.Axis(rightTrigger_, pad_[size_t(PadAxis::RightTrigger)]);
  // Right alone gives 1, left alone -1, and both or neither 0.
  frame.Axis(dpadX_, float(dpad_[size_t(PadButton::DpadRight)]) -
                         float(dpad_[size_t(PadButton::DpadLeft)]));
  frame.Axis(dpadY_,
             float(dpad_[size_t(PadButton::DpadUp)]) - float(dpad_[size_t(PadButton::DpadDown)]));
}

}  // namespace input
