/*
 * Merges what the input sources hold into one state per frame. Names become ids, which are
 * positions in two fixed lists, and the state vectors are sized from the same lists. Poll hands a
 * Contribution that points at the scratch vectors to the registered sources and then to the touch
 * controls, and works out the held buttons and the raw and smoothed axes from the result. The
 * getters therefore answer for the last Poll until the next one runs.
 */
#include "kits/input/VirtualInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "kits/input/TouchControls.h"

namespace input {
namespace {

std::vector<std::string> MakeButtonNames() {
  std::vector<std::string> names = {"Left",
                                    "Right",
                                    "Forward",
                                    "Back",
                                    "Sprint",
                                    "Fire",
                                    "Jump",
                                    "Crouch",
                                    "Prone",
                                    "Lean Left",
                                    "Lean Right",
                                    "Use",
                                    "Throw Grenade",
                                    "Zoom",
                                    "Fire Mode",
                                    "Melee Attack",
                                    "Toggle Flashlight",
                                    "Holster Weapon",
                                    "Drop Weapon",
                                    "Bullet Time",
                                    "Toggle Deadzone Aiming",
                                    "Help",
                                    "Main Menu",
                                    "Pause",
                                    "Select Next Weapon",
                                    "Select Previous Weapon",
                                    "Select Next Grenade"};
  // The 27 fixed names take ids 0 to 26, so "Select Weapon 0" is 27 and "Select Weapon 13" is 40.
  for (int slot = 0; slot <= 13; ++slot) names.push_back("Select Weapon " + std::to_string(slot));
  return names;
}

template <class Names>
int IndexOf(const Names& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return int(i);
  return kMissing;
}

}  // namespace

const std::vector<std::string>& VirtualInput::ButtonNames() {
  static const std::vector<std::string> names = MakeButtonNames();
  return names;
}

const std::vector<std::string>& VirtualInput::AxisNames() {
  static const std::vector<std::string> names = {
      "Joystick Move X", "Joystick Move Y", "Joystick Look X",    "Joystick Look Y",
      "Xbox Dpad X",     "Xbox Dpad Y",     "Mouse Scroll Wheel", "Mouse X",
      "Mouse Y",         "Xbox R Trigger",  "Xbox L Trigger"};
  return names;
}

ButtonId VirtualInput::FindButton(std::string_view name) {
  return IndexOf(ButtonNames(), name);
}
AxisId VirtualInput::FindAxis(std::string_view name) {
  return IndexOf(AxisNames(), name);
}

// An id out of range, kMissing included, is dropped, so a source can pass on a failed lookup
// unchecked. Setting 1 rather than counting lets several sources hold the same button.
void Contribution::Hold(ButtonId button) {
  if (button >= 0 && size_t(button) < held_->size()) (*held_)[size_t(button)] = 1;
}

void Contribution::Axis(AxisId axis, float value) {
  if (axis >= 0 && size_t(axis) < analog_->size()) (*analog_)[size_t(axis)] += value;
}

void Contribution::DigitalAxis(AxisId axis, float value) {
  if (axis >= 0 && size_t(axis) < digital_->size()) (*digital_)[size_t(axis)] += value;
}

// The vectors get their sizes before the engine learns of this object, because Poll indexes them
// without growing them. The kit built last becomes the current one.
VirtualInput::VirtualInput(ls::Engine& engine) : engine_(engine) {
  const size_t buttons = ButtonNames().size();
  const size_t axes = AxisNames().size();
  held_.assign(buttons, 0);
  heldBefore_.assign(buttons, 0);
  frameHeld_.assign(buttons, 0);
  smoothed_.assign(axes, 0.0f);
  raw_.assign(axes, 0.0f);
  frameAnalog_.assign(axes, 0.0f);
  frameDigital_.assign(axes, 0.0f);
  sources_.reserve(8);
  engine_.AddInputSource(this);
  current_ = this;
}

// current_ is cleared only if it still points here, so destroying an older kit leaves a newer one
// in place.
VirtualInput::~VirtualInput() {
  engine_.RemoveInputSource(this);
  if (current_ == this) current_ = nullptr;
}

// Sources are borrowed pointers that the kit does not delete, so one must be removed before it is
// destroyed. A source added twice is removed completely.
void VirtualInput::RemoveSource(Source* source) {
  std::erase(sources_, source);
}

void VirtualInput::Poll() {
  std::fill(frameHeld_.begin(), frameHeld_.end(), 0);
  std::fill(frameAnalog_.begin(), frameAnalog_.end(), 0.0f);
  std::fill(frameDigital_.begin(), frameDigital_.end(), 0.0f);
  Contribution frame;
  frame.held_ = &frameHeld_;
  frame.analog_ = &frameAnalog_;
  frame.digital_ = &frameDigital_;
  for (Source* source : sources_) source->Contribute(frame);
  TouchButton::ContributeAll(frame);
  TouchStick::ContributeAll(frame);

  // The two swaps rotate three buffers without copying: last frame's state becomes heldBefore_,
  // the new state becomes held_, and the oldest lands in frameHeld_, which the next Poll clears
  // first.
  heldBefore_.swap(held_);
  held_.swap(frameHeld_);
  // Unscaled time keeps keys ramping while game time is slowed or stopped. At 60 frames a second a
  // step is 6 / 60 = 0.1, so a key takes ten frames to reach 1.
  const float step = kDigitalRamp * ls::Time::unscaledDeltaTime;
  for (size_t a = 0; a < smoothed_.size(); ++a) {
    // Two sources pressing the same way sum to 2 but count as 1.
    const float digital = std::clamp(frameDigital_[a], -1.0f, 1.0f);
    raw_[a] = frameAnalog_[a] + digital;
    float& s = smoothed_[a];
    // Opposite keys that cancel to 0 count as nothing held. In the next branch, the test for s !=
    // 0 lets a positive key leave rest; without it s would be reset to 0 each frame.
    if (digital == 0.0f) {
      s = frameAnalog_[a];  // analog sources (and nothing held) pass through
    } else if ((digital > 0.0f) != (s > 0.0f) && s != 0.0f) {
      s = 0.0f;  // a key the other way starts from rest
    } else {
      // Clamping the difference prevents overshoot: with s at 0.95 and a step of 0.1, a key at 1
      // adds just 0.05.
      s = s + std::clamp(digital - s, -step, step) + frameAnalog_[a];
    }
    // raw_ keeps the full sum, so an analog value of 12 reads 12 raw and 1 smoothed.
    s = std::clamp(s, -1.0f, 1.0f);
  }
}

bool ScriptedInput::Hold(std::string_view name) {
  ButtonId id = VirtualInput::FindButton(name);
  if (id == kMissing) return false;
  if (std::find(held_.begin(), held_.end(), id) == held_.end()) held_.push_back(id);
  return true;
}

bool ScriptedInput::Release(std::string_view name) {
  ButtonId id = VirtualInput::FindButton(name);
  if (id == kMissing) return false;
  std::erase(held_, id);
  return true;
}

// Several taps of one button before a Poll merge into a single held frame, and a tap of a button
// that is already held gives no new press.
bool ScriptedInput::Tap(std::string_view name) {
  ButtonId id = VirtualInput::FindButton(name);
  if (id == kMissing) return false;
  taps_.push_back(id);
  return true;
}

bool ScriptedInput::SetAxis(std::string_view name, float value) {
  AxisId id = VirtualInput::FindAxis(name);
  if (id == kMissing) return false;
  for (auto& [axis, v] : axes_)
    if (axis == id) {
      v = value;
      return true;
    }
  axes_.emplace_back(id, value);
  return true;
}

void ScriptedInput::Contribute(Contribution& frame) {
  for (ButtonId id : held_) frame.Hold(id);
  for (ButtonId id : taps_) frame.Hold(id);
  // Dropped once given, so the next Poll sees the button released.
  taps_.clear();
  for (auto& [axis, value] : axes_) frame.Axis(axis, value);
}

}  // namespace input
