#pragma once
#include "engine/Behaviour.h"

// The amount of a kill reward fading out as it floats (textanim floats it
// and removes it): its label goes from opaque to clear over `lifetime`.
class FloatingReward : public ls::Behaviour {
 public:
  float lifetime = 2.0f;  // scaled seconds
  void Start() override;
  static void Describe(ls::ClassBuilder<FloatingReward>& c);
};
