#pragma once
#include "engine/Behaviour.h"
#include "engine/Physics.h"

// A volume that switches on a climbing trigger when anything enters it.
class EdgeClimbTriggerActivate : public ls::Behaviour {
 public:
  ls::Ref<ls::Collider> triggerToActivate;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<EdgeClimbTriggerActivate>& c);
};
