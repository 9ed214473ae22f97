#pragma once
#include "engine/Behaviour.h"

// A health bar floating in the world: it turns to face the main camera, and
// the fill of its first child (that child's own first child) is as long as
// that child's slider is full, from the bar's left end.
class HealthBarView : public ls::Behaviour {
 public:
  float length = 0.8f;  // metres, when full
  void Update() override;
  static void Describe(ls::ClassBuilder<HealthBarView>& c);
};
