#include "kits/fps/EnemyAI.h"

#include "engine/Register.h"

namespace fps {

void EnemyAI::Describe(ls::ClassBuilder<EnemyAI>& c) {
  c("playerIsDead", &EnemyAI::playerIsDead)("walkSpeed", &EnemyAI::walkSpeed)
      ("runSpeed", &EnemyAI::runSpeed);
}

}  // namespace fps

using fps::EnemyAI;
LS_REGISTER_CLASS(EnemyAI);
