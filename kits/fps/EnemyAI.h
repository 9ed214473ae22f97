#pragma once
// The enemy's mind. When the player is down (playerIsDead) it stops attacking.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"

namespace fps {

class EnemyAI : public ls::Behaviour {
 public:
  bool playerIsDead = false;
  float walkSpeed = 1.5f;  // metres per second
  float runSpeed = 4.0f;

  static void Describe(ls::ClassBuilder<EnemyAI>& c);
};

// An enemy's hit points. At 0 or below the enemy dies: its death event
// runs (the scene binds the kill reward to it), the kill counts, and the
// body leaves the scene at the end of the frame.
class EnemyHealth : public ls::Behaviour {
 public:
  float hitPoints = 100.0f;
  bool dead = false;
  ls::ConfiguredEvent onDeath;

  void Damage(float amount);
  // Installed by the mission rules: what a kill counts for.
  static inline std::function<void(EnemyHealth&)> onKilled;

  static void Describe(ls::ClassBuilder<EnemyHealth>& c);
};

}  // namespace fps
