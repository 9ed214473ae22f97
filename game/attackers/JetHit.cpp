#include "game/attackers/JetHit.h"

#include "engine/Engine.h"
#include "engine/Register.h"
#include "game/mission/GamePlay.h"
#include "kits/explosion/Explosion.h"
#include "kits/minimap/MapMarker.h"

void JetHit::Start() {
  game = ls::FindObjectOfType<GamePlay>(true);
}

// Every "Rocket" collision runs these steps: nothing asks whether it is down already.
void JetHit::OnCollisionEnter(const ls::Collision& collision) {
  ls::SceneObject* other = collision.collider ? collision.collider->object() : nullptr;
  if (!other) return;
  if (other->CompareTag("Rocket")) {
    isAlive = false;
    if (ls::SceneObject* body = mesh.get()) {
      body->SetActive(false);
      explosion::Explosion::instance().Explode(*body);
    }
    if (auto* marker = object()->GetComponent<minimap::MapMarker>()) {
      marker->HideIcon();
      ls::Destroy(marker);
    }
    if (GamePlay* play = game.get()) play->UpdateKills();
    HodeObj();
  }
  ReachedEnd(*other);
}

// An aircraft that flies its path to the end has got away: the mission is
// lost. One shot down flies no further, though its hull follows the path.
void JetHit::ReachedEnd(const ls::SceneObject& other) {
  if (isAlive && other.CompareTag("end"))
    if (GamePlay* play = game.get()) play->LevelFailMode_3();
}

void JetHit::OnCollisionStay(const ls::Collision& collision) {
  if (ls::SceneObject* other = collision.collider ? collision.collider->object() : nullptr)
    ReachedEnd(*other);
}

void JetHit::HodeObj() {
  for (auto& o : objectsToHide)
    if (ls::SceneObject* hidden = o.get()) hidden->SetActive(false);
}

void JetHit::Describe(ls::ClassBuilder<JetHit>& c) {
  c("game", &JetHit::game)("mesh", &JetHit::mesh)("CivilianJet", &JetHit::CivilianJet)(
      "isAlive", &JetHit::isAlive)("objectsToHide", &JetHit::objectsToHide)
      .op("HodeObj", &JetHit::HodeObj);
}
LS_REGISTER_CLASS(JetHit);
