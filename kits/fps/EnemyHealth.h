#pragma once
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"

namespace fps {

// An enemy's hit points. At 0 or below the enemy dies: its death event
// runs (the scene binds the kill reward to it), the kill counts, and the
// enemy leaves the scene at the end of the frame, leaving its fallen body
// for kBodyStays scaled seconds.
class EnemyHealth : public ls::Behaviour {
 public:
  static constexpr float kBodyStays = 3.0f;
  float hitPoints = 100.0f;
  bool dead = false;
  ls::ConfiguredEvent onDeath;

  // At 0 hit points the kill goes to the rules of the mission the enemy
  // fights in.
  void ApplyDamage(float amount);

 private:
  void LeaveBody();

 public:
  static void Describe(ls::ClassBuilder<EnemyHealth>& c);
};

}  // namespace fps
