#pragma once
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"

// A trigger volume that fires its event when the player walks in.
class CheckPtEvents : public ls::Behaviour {
 public:
  ls::ConfiguredEvent checkPtEvent;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<CheckPtEvents>& c);
};
