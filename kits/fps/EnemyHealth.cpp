/*
 * Takes hits off an enemy's hit points and, on the one that brings them to 0 or below, runs the
 * death in a set order: the event, the kill's report to the mission rules, the body, the enemy's
 * own removal. The body is a separate scene object, so it outlasts the enemy it is built from.
 */
#include "kits/fps/EnemyHealth.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/FallingBody.h"
#include "kits/fps/MissionRules.h"
#include "kits/fps/PlayerCharacter.h"

namespace fps {

void EnemyHealth::ApplyDamage(float amount) {
  // The enemy stays until the end of the frame, so a second hit in that frame ends here and the
  // kill counts once.
  if (dead) return;
  hitPoints -= amount;
  if (hitPoints > 0.0f) {
    if (auto* animator = object()->GetComponent<ls::Animator>()) animator->SetTrigger("hit");
    return;
  }
  // Set before the event runs, so a listener that damages this enemy again cannot start a second
  // death.
  dead = true;
  onDeath.Invoke();
  if (const EnemyAI* ai = object()->GetComponent<EnemyAI>())
    if (PlayerCharacter* player = ai->player())
      if (MissionRules* rules = player->rules.get()) rules->EnemyKilled(*this);
  // Comes before Destroy because the body is made from the enemy's own parts, pose and components.
  LeaveBody();
  ls::Destroy(object());
}

// What the player sees of a kill: the enemy's body falls where it stood
// and lies there a while; the enemy itself leaves at once. An animated
// figure hands its parts and its animator to the body, which plays its
// death ("dead"); shots pass through it.
void EnemyHealth::LeaveBody() {
  ls::Scene* scene = ls::Engine::Get().activeScene();
  if (!scene) return;
  ls::SceneObject& body = scene->CreateObject("Fallen " + object()->name);
  const ls::Transform& t = transform();
  body.transform().localPosition = t.position();
  body.transform().localRotation = t.rotation();
  if (auto* animator = object()->GetComponent<ls::Animator>()) {
    std::vector<ls::Transform*> parts;
    // The children are listed first, since giving them a new parent changes the child list this
    // loop walks.
    for (int i = 0; i < t.childCount(); ++i) parts.push_back(t.GetChild(i));
    for (ls::Transform* part : parts) part->SetParent(&body.transform(), false);
    auto moved = object()->DetachComponent(animator);
    body.AttachComponent(std::move(moved), typeid(ls::Animator));
    animator->SetEnabled(true);
    animator->SetTrigger("dead");
    for (ls::Collider* box : body.GetComponentsInChildren<ls::Collider>(true))
      box->SetEnabled(false);
    ls::Destroy(&body, kBodyStays);
    return;
  }
  body.AddComponent<FallingBody>();
  for (ls::MeshShape* shape : object()->GetComponentsInChildren<ls::MeshShape>()) {
    if (!shape->enabled()) continue;
    const ls::Transform& part = shape->transform();
    ls::SceneObject& copy = body.CreateChild(part.object().name);
    // Poses are taken relative to the enemy, however deep the part was nested, as each copy hangs
    // directly under the body and topples with it.
    copy.transform().localPosition = t.InverseTransformPoint(part.position());
    copy.transform().localRotation = glm::inverse(t.rotation()) * part.rotation();
    auto* mesh = copy.AddComponent<ls::MeshShape>();
    mesh->primitive = shape->primitive;
    mesh->size = shape->size;
    // Darkens the colour and keeps its alpha: a red of 1.0 becomes 0.6.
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
