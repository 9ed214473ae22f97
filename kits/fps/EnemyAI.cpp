#include "kits/fps/EnemyAI.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/PlayerCharacter.h"

namespace fps {

PlayerCharacter* EnemyAI::player() const {
  return player_.get();
}

void EnemyAI::Awake() {
  agent_ = object()->GetComponent<ls::NavMeshAgent>();
  if (ls::SceneObject* player = ls::Engine::Get().FindWithTag("Player"))
    player_ = player->GetComponent<PlayerCharacter>();
}

void EnemyAI::Update() {
  PlayerCharacter* player = player_.get();
  ls::NavMeshAgent* agent = agent_.get();
  if (playerIsDead || !player || player->hitPoints <= 0.0f) {
    if (agent) agent->Stop();
    return;
  }
  const glm::vec3 me = transform().position();
  const glm::vec3 target = player->transform().position();
  const float distance = glm::length(target - me);
  if (distance > sightRange && !alerted) {
    if (agent) agent->Stop();
    return;
  }
  transform().LookAt(glm::vec3(target.x, me.y, target.z));
  if (distance > attackRange) {
    if (agent) {
      agent->speed = runSpeed;
      // A new path only when the player has moved on.
      if (!agent->hasDestination() || glm::length(agent->destination() - target) > 1.0f)
        agent->SetDestination(target);
    }
    return;
  }
  if (agent) agent->Stop();
  if (ls::Time::time + 1e-6 >= nextShot_) {
    nextShot_ = ls::Time::time + fireInterval;
    Shoot(target);
  }
}

void EnemyAI::Shoot(const glm::vec3& target) {
  ++shotsFired;
  const glm::vec3 chest = target + glm::vec3(0.0f, 1.2f, 0.0f);
  glm::vec3 muzzle = transform().position() + glm::vec3(0.0f, 1.5f, 0.0f);
  const glm::vec3 aim = glm::normalize(chest - muzzle);
  muzzle += aim * 0.5f;  // out of its own body
  ls::RaycastHit hit;
  if (!ls::Physics::Raycast(muzzle, aim, attackRange + 5.0f, &hit)) return;
  if (auto* player = hit.collider->object()->GetComponentInParent<PlayerCharacter>())
    player->Damage(damage, object(), false);
}

void EnemyAI::Describe(ls::ClassBuilder<EnemyAI>& c) {
  c("playerIsDead", &EnemyAI::playerIsDead)("walkSpeed", &EnemyAI::walkSpeed)(
      "runSpeed", &EnemyAI::runSpeed)("sightRange", &EnemyAI::sightRange)(
      "attackRange", &EnemyAI::attackRange)("fireInterval", &EnemyAI::fireInterval)(
      "damage", &EnemyAI::damage)("shotsFired", &EnemyAI::shotsFired)("alerted", &EnemyAI::alerted)
      .op("Alert", &EnemyAI::Alert);
}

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

void FallingBody::Start() {
  upright_ = transform().localRotation;
}

void FallingBody::Update() {
  if (fallen >= 1.0f) return;
  fallen = std::min(1.0f, fallen + ls::Time::deltaTime / fallTime);
  // Slow at first, then faster, as a body topples; backwards, away from
  // where it faced.
  const float angle = -90.0f * fallen * fallen;
  transform().localRotation = upright_ * glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0));
}

void FallingBody::Describe(ls::ClassBuilder<FallingBody>& c) {
  c("fallTime", &FallingBody::fallTime)("fallen", &FallingBody::fallen);
}

void EnemyHealth::Describe(ls::ClassBuilder<EnemyHealth>& c) {
  c("hitPoints", &EnemyHealth::hitPoints)("dead", &EnemyHealth::dead)
      .op("ApplyDamage", &EnemyHealth::ApplyDamage);
}

}  // namespace fps

using fps::EnemyAI;
using fps::EnemyHealth;
using fps::FallingBody;
LS_REGISTER_CLASS(EnemyAI);
LS_REGISTER_CLASS(EnemyHealth);
LS_REGISTER_CLASS(FallingBody);
