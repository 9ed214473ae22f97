/*
 * Turns on-screen buttons and sticks into input for the kit. Enabling a control puts it in a
 * static list and disabling takes it out; VirtualInput::Poll walks those lists through the two
 * ContributeAll functions, after it has asked the other sources. The pointer and drag operations
 * just change fields between frames, so their effect shows at the next Poll.
 */
#include "kits/input/TouchControls.h"

#include <algorithm>

#include "engine/Register.h"

namespace input {
namespace {

// The controls that are enabled now; kept by their enable hooks so that a
// frame never searches the scene.
std::vector<TouchButton*>& ActiveButtons() {
  static std::vector<TouchButton*> buttons;
  return buttons;
}
std::vector<TouchStick*>& ActiveSticks() {
  static std::vector<TouchStick*> sticks;
  return sticks;
}

}  // namespace

// The name is looked up once, here, so a later change of inputName does not move the button to
// another input. An unknown name leaves kMissing, which Contribution::Hold ignores.
void TouchButton::Awake() {
  id_ = VirtualInput::FindButton(inputName);
}
void TouchButton::OnEnable() {
  ActiveButtons().push_back(this);
}
// Clearing the press keeps a button that was disabled under a finger from coming back held.
void TouchButton::OnDisable() {
  pointerDown = false;
  std::erase(ActiveButtons(), this);
}

void TouchButton::ContributeAll(Contribution& frame) {
  for (TouchButton* b : ActiveButtons())
    if (b->pointerDown) frame.Hold(b->id_);
}

void TouchButton::Describe(ls::ClassBuilder<TouchButton>& c) {
  c("inputName", &TouchButton::inputName)("pointerDown", &TouchButton::pointerDown)
      .op("PointerDown", &TouchButton::PointerDown)
      .op("PointerUp", &TouchButton::PointerUp);
}

void TouchStick::Drag(float to_x, float to_y) {
  x = std::clamp(to_x, -1.0f, 1.0f);
  y = std::clamp(to_y, -1.0f, 1.0f);
}

void TouchStick::Awake() {
  xId_ = VirtualInput::FindAxis(xAxis);
  yId_ = VirtualInput::FindAxis(yAxis);
}
void TouchStick::OnEnable() {
  ActiveSticks().push_back(this);
}
void TouchStick::OnDisable() {
  ReleaseStick();
  std::erase(ActiveSticks(), this);
}

// Stick values go in as analog, so they skip the key ramp, and sticks that share an axis add up.
void TouchStick::ContributeAll(Contribution& frame) {
  for (TouchStick* s : ActiveSticks()) {
    frame.Axis(s->xId_, s->x);
    frame.Axis(s->yId_, s->y);
  }
}

void TouchStick::Describe(ls::ClassBuilder<TouchStick>& c) {
  c("xAxis", &TouchStick::xAxis)("yAxis", &TouchStick::yAxis)("x", &TouchStick::x)("y",
                                                                                   &TouchStick::y)
      .op("Drag", &TouchStick::Drag)
      .op("ReleaseStick", &TouchStick::ReleaseStick);
}

}  // namespace input

using input::TouchButton;
using input::TouchStick;
LS_REGISTER_CLASS(TouchButton);
LS_REGISTER_CLASS(TouchStick);
