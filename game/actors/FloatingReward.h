#pragma once
#include "engine/Behaviour.h"

// The floating amount of a kill reward: rises, then removes itself.
class FloatingReward : public ls::Behaviour {
 public:
  float riseSpeed = 1.0f;  // metres per second
  float lifetime = 1.5f;   // seconds
  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<FloatingReward>& c);
};
