/*
 * Repeats a slow attack in one sequence begun in Start: aim, launch, then a draw for damage.
 * Range, ceasefire and the hit box are tested once at the head of a pass, and the two waits then
 * run through without testing them again. A pass with a dead or unset hit box switches the objects
 * instead.
 */
#include "game/attackers/JetShooting.h"

#include <glm/glm.hpp>

#include "engine/Random.h"
#include "engine/Register.h"
#include "game/attackers/FollowUp.h"
#include "game/attackers/HoldFire.h"
#include "kits/fps/PlayerCharacter.h"

void JetShooting::Start() {
  StartSequence(Attack(), "Attack");
}

ls::TimedSequence JetShooting::Attack() {
  for (;;) {
    if (!target) co_return;
    const JetHit* hit_box = jetHit.get();
    if (hit_box && hit_box->isAlive) {
      targetDist = glm::distance(target->transform().position(), transform().position());
      if (targetDist < shootDist && !attackers::HoldsFire(*target)) {
        // The two waits make an attacking pass last about four seconds, so this wait also spaces
        // one launch from the next.
        co_await ls::WaitSeconds(2.0);
        // Picks the weapon by index, whichever one is current; with no controller the launch is
        // skipped but the draw still follows.
        if (launcher::WeaponController* guns = weaponController.get()) guns->LaunchWeaponIndex(1);
        co_await ls::WaitSeconds(2.0);
        if (ls::Random::Range(1, 10) <= ShootNum) Applydamagetoplayer();
      }
    } else {
      attackers::SwitchToFollowUp(objectsToHide, objectsToShow, hasNex);
    }
    co_await ls::NextFrame();
  }
}

void JetShooting::Applydamagetoplayer() {
  // Looks the target up again, since it may have gone during the waits.
  ls::SceneObject* player = target.get();
  auto* character = player ? player->GetComponent<fps::PlayerCharacter>() : nullptr;
  if (character) character->Damage(float(ls::Random::Range(1, 3)), object(), false);
}

void JetShooting::Describe(ls::ClassBuilder<JetShooting>& c) {
  c("weaponController", &JetShooting::weaponController)("target", &JetShooting::target)(
      "targetDist", &JetShooting::targetDist)("shootDist", &JetShooting::shootDist)(
      "ShootNum", &JetShooting::ShootNum)("jetHit", &JetShooting::jetHit)(
      "objectsToHide", &JetShooting::objectsToHide)("objectsToShow", &JetShooting::objectsToShow)(
      "hasNex", &JetShooting::hasNex)
      .op("Applydamagetoplayer", &JetShooting::Applydamagetoplayer);
}
LS_REGISTER_CLASS(JetShooting);
