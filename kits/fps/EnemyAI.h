#pragma once
// The enemy's mind. When the player is down (playerIsDead) it stops attacking.
#include "engine/Behaviour.h"

namespace fps {

class EnemyAI : public ls::Behaviour {
 public:
  bool playerIsDead = false;
  float walkSpeed = 1.5f;  // metres per second
  float runSpeed = 4.0f;

  static void Describe(ls::ClassBuilder<EnemyAI>& c);
};

}  // namespace fps
