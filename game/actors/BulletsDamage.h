#pragma once
#include "engine/Behaviour.h"

// A projectile that wears a destructible down: Damage per hit. It goes on
// touching anything.
class BulletsDamage : public ls::Behaviour {
 public:
  int Damage = 34;
  void OnCollisionEnter(const ls::Collision& collision) override;
  static void Describe(ls::ClassBuilder<BulletsDamage>& c);
};
