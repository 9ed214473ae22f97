#pragma once
#include "engine/Behaviour.h"

namespace fps {

// A box of rounds: walking into it refills a weapon of the player's.
class AmmoPickup : public ls::Behaviour {
 public:
  bool taken = false;  // which slot it refills is the mission's rule
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<AmmoPickup>& c);
};

}  // namespace fps
