#pragma once
#include "engine/Behaviour.h"

// An effect that shows its first child a moment after it is switched on.
class ParticleExplosionTime : public ls::Behaviour {
 public:
  float Time = 2.0f;  // scaled seconds
  void OnEnable() override;
  static void Describe(ls::ClassBuilder<ParticleExplosionTime>& c);

 private:
  ls::TimedSequence ShowLater();
};
