/*
 * Awake gathers the components and finds the player once; Update then decides afresh each frame
 * between standing idle, running at the player and shooting. Each outcome sets the agent and the
 * animator together, so movement and pose agree. Shoot casts a single ray, and the first thing it
 * meets takes the shot.
 */
#include "kits/fps/EnemyAI.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/ShotTrace.h"

namespace fps {

PlayerCharacter* EnemyAI::player() const {
  return player_.get();
}

void EnemyAI::Awake() {
  agent_ = object()->GetComponent<ls::NavMeshAgent>();
  audio_ = object()->GetComponent<ls::AudioSource>();
  if (!audio_) audio_ = object()->AddComponent<ls::AudioSource>();
  if (!shotSound) shotSound = ls::AudioClip::Create("enemy-shot", 0.25f, 110.0f);
  animator_ = object()->GetComponent<ls::Animator>();
  if (ls::SceneObject* player = ls::Engine::Get().FindWithTag("Player"))
    player_ = player->GetComponent<PlayerCharacter>();
}

void EnemyAI::Update() {
  PlayerCharacter* player = player_.get();
  ls::NavMeshAgent* agent = agent_.get();
  if (playerIsDead || !player || player->hitPoints <= 0.0f) {
    if (agent) agent->Stop();
    Pose(false, false);
    return;
  }
  const glm::vec3 me = transform().position();
  const glm::vec3 target = player->transform().position();
  const float distance = glm::length(target - me);
  // An alerted enemy skips the sight test, and nothing in this class clears the flag, so it keeps
  // hunting.
  if (distance > sightRange && !alerted) {
    if (agent) agent->Stop();
    Pose(false, false);
    return;
  }
  // Aimed at the player's position but at its own height, so it turns without tilting up or down a
  // slope.
  transform().LookAt(glm::vec3(target.x, me.y, target.z));
  if (distance > attackRange) {
    if (agent) {
      agent->speed = runSpeed;
      // A new path only when the player has moved on.
      if (!agent->hasDestination() || glm::length(agent->destination() - target) > 1.0f)
        agent->SetDestination(target);
    }
    // Held still (a bullet of bullet time on its way), it stands.
    Pose(runSpeed > 0.0f, false);
    return;
  }
  if (agent) agent->Stop();
  Pose(false, true);
  // Tested after the pose, so during a ceasefire it still turns, runs and aims. The shot timer is
  // left alone, and a shot already due comes as soon as the ceasefire ends.
  if (player->ceasefire) return;
  // The small margin lets a frame that falls short of the due time by rounding alone still fire.
  if (ls::Time::time + 1e-6 >= nextShot_) {
    // Counted from this shot, not from when it was due, so time spent out of range does not build
    // up a burst: a shot at 10.0 puts the next at 12.5 by default.
    nextShot_ = ls::Time::time + fireInterval;
    Shoot(target);
  }
}

void EnemyAI::Pose(bool running, bool aiming) {
  ls::Animator* animator = animator_.get();
  if (!animator) return;
  animator->SetBool("run", running);
  animator->SetBool("walk", false);
  animator->SetBool("aim", aiming);
}

void EnemyAI::Shoot(const glm::vec3& target) {
  ++shotsFired;
  if (ls::Animator* animator = animator_.get()) animator->SetTrigger("shoot");
  // Positions are raised to chest and muzzle height, so the ray does not run along the ground.
  const glm::vec3 chest = target + glm::vec3(0.0f, 1.2f, 0.0f);
  glm::vec3 muzzle = transform().position() + glm::vec3(0.0f, 1.5f, 0.0f);
  const glm::vec3 aim = glm::normalize(chest - muzzle);
  muzzle += aim * 0.5f;  // out of its own body
  if (ls::AudioSource* source = audio_.get()) source->PlayOneShot(shotSound.get());
  ls::RaycastHit hit;
  // Longer than the range at which it opens fire, 25 against 20 by default, so a player at the
  // limit can still be hit.
  const float reach = attackRange + 5.0f;
  const bool struck = ls::Physics::Raycast(muzzle, aim, reach, &hit);
  ShowShotTrace(muzzle, struck ? hit.point : muzzle + aim * reach);
  if (!struck) return;
  // Searches upwards because the collider struck may belong to a child of the player. A wall in
  // between has no such parent: the trace ends there and no damage is done.
  if (auto* player = hit.collider->object()->GetComponentInParent<PlayerCharacter>())
    player->Damage(damage, object(), false);
}

void EnemyAI::Describe(ls::ClassBuilder<EnemyAI>& c) {
  c("playerIsDead", &EnemyAI::playerIsDead)("walkSpeed", &EnemyAI::walkSpeed)(
      "runSpeed", &EnemyAI::runSpeed)("sightRange", &EnemyAI::sightRange)(
      "attackRange", &EnemyAI::attackRange)("fireInterval", &EnemyAI::fireInterval)(
      "damage", &EnemyAI::damage)("shotsFired", &EnemyAI::shotsFired)("alerted", &EnemyAI::alerted)(
      "shotSound", &EnemyAI::shotSound)("audio", &EnemyAI::audio_)("animator", &EnemyAI::animator_)
      .op("Alert", &EnemyAI::Alert);
}

}  // namespace fps

using fps::EnemyAI;
LS_REGISTER_CLASS(EnemyAI);
