#include "kits/fps/EnemyAI.h"

#include "engine/Engine.h"
#include "engine/Register.h"

namespace fps {

void EnemyAI::Describe(ls::ClassBuilder<EnemyAI>& c) {
  c("playerIsDead", &EnemyAI::playerIsDead)("walkSpeed", &EnemyAI::walkSpeed)
      ("runSpeed", &EnemyAI::runSpeed);
}

void EnemyHealth::Damage(float amount) {
  if (dead) return;
  hitPoints -= amount;
  if (hitPoints > 0.0f) return;
  dead = true;
  onDeath.Invoke();
  if (onKilled) onKilled(*this);
  ls::Destroy(object());
}

void EnemyHealth::Describe(ls::ClassBuilder<EnemyHealth>& c) {
  c("hitPoints", &EnemyHealth::hitPoints)("dead", &EnemyHealth::dead).op("Damage", &EnemyHealth::Damage);
}

}  // namespace fps

using fps::EnemyAI;
using fps::EnemyHealth;
LS_REGISTER_CLASS(EnemyAI);
LS_REGISTER_CLASS(EnemyHealth);
