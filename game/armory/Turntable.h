#pragma once
// Turns its object about the vertical axis at a steady rate: the stand that
// shows a rifle off on the armory's screens.
#include "engine/Behaviour.h"

class Turntable : public ls::Behaviour {
 public:
  float degreesPerSecond = 30.0f;

  void Update() override;

  static void Describe(ls::ClassBuilder<Turntable>& c);
};
