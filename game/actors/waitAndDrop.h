#pragma once
#include "engine/Behaviour.h"

// Something that hangs still and falls `time` seconds after it first runs:
// its rigid body stops being kinematic.
class waitAndDrop : public ls::Behaviour {
 public:
  float time = 0.0f;  // scaled seconds
  void Start() override;
  void WaitToDrop();
  static void Describe(ls::ClassBuilder<waitAndDrop>& c);
};
