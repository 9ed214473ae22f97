/*
 * Runs the attack as one endless sequence begun in Start, which reads the hit box's state again on
 * each pass. A live hit box leads to the range and ceasefire tests, a launch, a short wait and a
 * draw for damage. A dead or unset one leads to the switch of objects instead. The draw, not the
 * flight of the launched shot, decides the damage dealt here.
 */
#include "game/attackers/HeliShooting.h"

#include <glm/glm.hpp>

#include "engine/Random.h"
#include "engine/Register.h"
#include "game/attackers/FollowUp.h"
#include "game/attackers/HoldFire.h"
#include "kits/fps/PlayerCharacter.h"

void HeliShooting::Start() {
  StartSequence(Attack(), "Attack");
}

ls::TimedSequence HeliShooting::Attack() {
  for (;;) {
    ls::SceneObject* player = target.get();
    // Without a target the sequence ends for good, as only Start begins it.
    if (!player) co_return;
    const JetHit* hit_box = jetHit.get();
    if (hit_box && hit_box->isAlive) {
      targetDist = glm::distance(player->transform().position(), transform().position());
      if (targetDist < shootDist && !attackers::HoldsFire(*player)) {
        if (launcher::WeaponController* guns = weaponController.get()) guns->LaunchWeapon();
        co_await ls::WaitSeconds(0.1);
        // The upper bound is left out, so the default ShootNum of 4 wins on 1 to 4, four draws in
        // nine.
        if (ls::Random::Range(1, 10) <= ShootNum) Applydamagetoplayer();
      }
    } else {
      attackers::SwitchToFollowUp(objectsToHide, objectsToShow, hasNex);
    }
    // Each pass ends here, even out of range; without this wait the loop would never give the
    // frame back.
    co_await ls::NextFrame();
  }
}

void HeliShooting::Applydamagetoplayer() {
  ls::SceneObject* player = target.get();
  auto* character = player ? player->GetComponent<fps::PlayerCharacter>() : nullptr;
  if (character) character->Damage(ls::Random::Range(min, max), object(), false);
}

void HeliShooting::Describe(ls::ClassBuilder<HeliShooting>& c) {
  c("weaponController", &HeliShooting::weaponController)("target", &HeliShooting::target)(
      "targetDist", &HeliShooting::targetDist)("shootDist", &HeliShooting::shootDist)(
      "ShootNum", &HeliShooting::ShootNum)("jetHit", &HeliShooting::jetHit)(
      "objectsToHide", &HeliShooting::objectsToHide)("objectsToShow", &HeliShooting::objectsToShow)(
      "hasNex", &HeliShooting::hasNex)("min", &HeliShooting::min)("max", &HeliShooting::max)
      .op("Applydamagetoplayer", &HeliShooting::Applydamagetoplayer);
}
LS_REGISTER_CLASS(HeliShooting);
