#include "kits/fps/EnemyHealth.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/MeshShape.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/FallingBody.h"
#include "kits/fps/MissionRules.h"
#include "kits/fps/PlayerCharacter.h"

namespace fps {

void EnemyHealth::ApplyDamage(float amount) {
  if (dead) return;
  hitPoints -= amount;
  if (hitPoints > 0.0f) return;
  dead = true;
  onDeath.Invoke();
  if (const EnemyAI* ai = object()->GetComponent<EnemyAI>())
    if (PlayerCharacter* player = ai->player())
      if (MissionRules* rules = player->rules.get()) rules->EnemyKilled(*this);
  LeaveBody();
  ls::Destroy(object());
}

// What the player sees of a kill: the enemy's shapes fall where it stood
// and lie there a while; the enemy itself leaves at once.
void EnemyHealth::LeaveBody() {
  ls::Scene* scene = ls::Engine::Get().activeScene();
  if (!scene) return;
  ls::SceneObject& body = scene->CreateObject("Fallen " + object()->name);
  const ls::Transform& t = transform();
  body.transform().localPosition = t.position();
  body.transform().localRotation = t.rotation();
  body.AddComponent<FallingBody>();
  for (ls::MeshShape* shape : object()->GetComponentsInChildren<ls::MeshShape>()) {
    if (!shape->enabled()) continue;
    const ls::Transform& part = shape->transform();
    ls::SceneObject& copy = body.CreateChild(part.object().name);
    copy.transform().localPosition = t.InverseTransformPoint(part.position());
    copy.transform().localRotation = glm::inverse(t.rotation()) * part.rotation();
    auto* mesh = copy.AddComponent<ls::MeshShape>();
    mesh->primitive = shape->primitive;
    mesh->size = shape->size;
    mesh->color = shape->color * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
  }
  ls::Destroy(&body, kBodyStays);
}

void EnemyHealth::Describe(ls::ClassBuilder<EnemyHealth>& c) {
  c("hitPoints", &EnemyHealth::hitPoints)("dead", &EnemyHealth::dead)
      .op("ApplyDamage", &EnemyHealth::ApplyDamage);
}

}  // namespace fps

using fps::EnemyHealth;
LS_REGISTER_CLASS(EnemyHealth);