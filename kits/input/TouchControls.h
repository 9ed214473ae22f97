#pragma once
// On-screen controls of the mission screen: buttons and sticks that are
// scene objects. The front end turns pointer and touch events into calls of
// their operations; while active, each feeds its input names to the kit.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "kits/input/VirtualInput.h"

namespace input {

class TouchButton : public ls::Behaviour {
 public:
  std::string inputName;  // the virtual button it holds, e.g. "Fire"
  bool pointerDown = false;

  void PointerDown() { pointerDown = true; }
  void PointerUp() { pointerDown = false; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(ls::ClassBuilder<TouchButton>& c);
  static void ContributeAll(Contribution& frame);

 private:
  ButtonId id_ = kMissing;
};

class TouchStick : public ls::Behaviour {
 public:
  std::string xAxis;  // e.g. "Joystick Move X"
  std::string yAxis;
  float x = 0.0f;  // deflection, each in [-1, 1]
  float y = 0.0f;

  void Drag(float to_x, float to_y);
  void ReleaseStick() { x = y = 0.0f; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(ls::ClassBuilder<TouchStick>& c);
  static void ContributeAll(Contribution& frame);

 private:
  AxisId xId_ = kMissing;
  AxisId yId_ = kMissing;
};

}  // namespace input
