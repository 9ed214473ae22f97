/*
 * Handles what the vehicle runs into: a "Rocket" collision blows up its body, counts a kill and
 * brings on the next objects, while an "end" collision fails the mission. The GamePlay found in
 * Start serves only that failure, as the kill goes straight to the shared GameManager.
 */
#include "game/attackers/OilTankerHit.h"

#include "engine/Engine.h"
#include "engine/Register.h"
#include "game/mission/GamePlay.h"
#include "game/profile/GameManager.h"
#include "game/profile/Progression.h"
#include "kits/explosion/Explosion.h"
#include "kits/minimap/MapMarker.h"

void OilTankerHit::Start() {
  game = ls::FindObjectOfType<GamePlay>(true);
}

void OilTankerHit::OnCollisionEnter(const ls::Collision& collision) {
  ls::SceneObject* other = collision.collider ? collision.collider->object() : nullptr;
  if (!other) return;
  if (other->CompareTag("Rocket")) {
    // An unset mesh skips only the blast; the kill and the steps after it still run.
    if (ls::SceneObject* body = mesh.get()) {
      body->SetActive(false);
      explosion::Explosion::instance().Explode(*body);
    }
    // Switching the animator off stops whatever motion it was driving.
    if (ls::Animator* path = animator.get()) path->SetEnabled(false);
    // Counted without the kill label's refresh.
    int& died = GameManager::instance()->enemiesDied;
    // Works through a reference, so the sum lands in the manager's own count.
    died = progression::SaturatingAdd(died, 1);
    ActivateHeli();
    // The flag decides, not the list: a filled Objtohide stays untouched while haveHideObj is
    // false.
    if (haveHideObj) HideObjects();
    if (auto* marker = object()->GetComponent<minimap::MapMarker>()) marker->HideIcon();
  }
  if (other->CompareTag("end"))
    if (GamePlay* play = game.get()) play->LevelFailMode_3();
}

void OilTankerHit::ActivateHeli() {
  for (auto& h : heli)
    if (ls::SceneObject* escort = h.get()) escort->SetActive(true);
}

// Doesn't look at haveHideObj, so running it by its registered name hides the objects whatever the
// flag says.
void OilTankerHit::HideObjects() {
  for (auto& o : Objtohide)
    if (ls::SceneObject* hidden = o.get()) hidden->SetActive(false);
}

void OilTankerHit::Describe(ls::ClassBuilder<OilTankerHit>& c) {
  c("game", &OilTankerHit::game)("mesh", &OilTankerHit::mesh)("animator", &OilTankerHit::animator)(
      "heli", &OilTankerHit::heli)("Objtohide", &OilTankerHit::Objtohide)(
      "haveHideObj", &OilTankerHit::haveHideObj)
      .op("ActivateHeli", &OilTankerHit::ActivateHeli)
      .op("HideObjects", &OilTankerHit::HideObjects);
}
LS_REGISTER_CLASS(OilTankerHit);
