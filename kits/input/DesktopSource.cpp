#include "kits/input/DesktopSource.h"

namespace input {

DesktopSource::DesktopSource() {
  keyButton_.fill(kMissing);
  auto bind = [this](Key key, const char* name) {
    keyButton_[size_t(key)] = VirtualInput::FindButton(name);
  };
  bind(Key::Shift, "Sprint");
  bind(Key::Space, "Jump");
  bind(Key::C, "Crouch");
  bind(Key::Z, "Prone");
  bind(Key::Q, "Lean Left");
  bind(Key::E, "Lean Right");
  bind(Key::F, "Use");
  bind(Key::G, "Throw Grenade");
  bind(Key::V, "Melee Attack");
  bind(Key::T, "Toggle Flashlight");
  bind(Key::B, "Bullet Time");
  bind(Key::P, "Pause");
  const Key digits[10] = {Key::Num0, Key::Num1, Key::Num2, Key::Num3, Key::Num4,
                          Key::Num5, Key::Num6, Key::Num7, Key::Num8, Key::Num9};
  for (int d = 0; d < 10; ++d)
    keyButton_[size_t(digits[d])] = VirtualInput::FindButton("Select Weapon " + std::to_string(d));
  fire_ = VirtualInput::FindButton("Fire");
  zoom_ = VirtualInput::FindButton("Zoom");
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
}

void DesktopSource::SetKey(Key key, bool down) {
  bool& state = keys_[size_t(key)];
  if (key == Key::R && down && !state && onReload) onReload();
  state = down;
  if (down) keyTapped_[size_t(key)] = true;
}

void DesktopSource::SetMouseButton(MouseButton button, bool down) {
  mouse_[size_t(button)] = down;
  if (down) mouseTapped_[size_t(button)] = true;
}
void DesktopSource::AddMouseMotion(float dx, float dy) {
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

void DesktopSource::ReleaseAll() {
  keys_.fill(false);
  mouse_.fill(false);
  keyTapped_.fill(false);
  mouseTapped_.fill(false);
  pad_.fill(0.0f);
  dpad_.fill(false);
  mouseDx_ = mouseDy_ = wheel_ = 0.0f;
}

void DesktopSource::Contribute(Contribution& frame) {
  // A key or button that went down counts for this frame even if it came up
  // again before the frame (a quick click or tap).
  auto key = [this](Key k) { return keys_[size_t(k)] || keyTapped_[size_t(k)]; };
  for (size_t k = 0; k < keys_.size(); ++k)
    if (key(Key(k))) frame.Hold(keyButton_[k]);
  const bool forward = key(Key::W) || key(Key::Up);
  const bool back = key(Key::S) || key(Key::Down);
  const bool left = key(Key::A) || key(Key::Left);
  const bool right = key(Key::D) || key(Key::Right);
  if (forward) frame.Hold(forward_);
  if (back) frame.Hold(back_);
  if (left) frame.Hold(left_);
  if (right) frame.Hold(right_);
  frame.DigitalAxis(moveY_, float(forward) - float(back));
  frame.DigitalAxis(moveX_, float(right) - float(left));
  auto mouse = [this](MouseButton b) { return mouse_[size_t(b)] || mouseTapped_[size_t(b)]; };
  if (mouse(MouseButton::Left)) frame.Hold(fire_);
  if (mouse(MouseButton::Right)) frame.Hold(zoom_);
  keyTapped_.fill(false);
  mouseTapped_.fill(false);
  frame.Axis(mouseX_, mouseDx_ * mouseSensitivity);
  frame.Axis(mouseY_, mouseDy_ * mouseSensitivity);
  frame.Axis(wheelAxis_, wheel_);
  mouseDx_ = mouseDy_ = wheel_ = 0.0f;  // motion is per frame
  frame.Axis(moveX_, pad_[size_t(PadAxis::LeftX)]);
  frame.Axis(moveY_, pad_[size_t(PadAxis::LeftY)]);
  frame.Axis(lookX_, pad_[size_t(PadAxis::RightX)]);
  frame.Axis(lookY_, pad_[size_t(PadAxis::RightY)]);
  frame.Axis(leftTrigger_, pad_[size_t(PadAxis::LeftTrigger)]);
  frame.Axis(rightTrigger_, pad_[size_t(PadAxis::RightTrigger)]);
  frame.Axis(dpadX_, float(dpad_[size_t(PadButton::DpadRight)]) -
                         float(dpad_[size_t(PadButton::DpadLeft)]));
  frame.Axis(dpadY_,
             float(dpad_[size_t(PadButton::DpadUp)]) - float(dpad_[size_t(PadButton::DpadDown)]));
}

}  // namespace input
