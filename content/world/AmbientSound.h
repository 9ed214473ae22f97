#pragma once
// The sounds of a place that play while their object is on: the wind, the
// rain, a mission's music. Every audio source of the object set to play on
// awake starts when the object comes on and stops when it goes off.
#include "engine/Behaviour.h"

class AmbientSound : public ls::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(ls::ClassBuilder<AmbientSound>& c);
};
