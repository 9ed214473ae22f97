/*
 * Pushes a bullet off along the weapon's look direction and, while it flies, casts a ray along its
 * velocity to log what it is about to strike. Awake must find the weapon before Start asks it for
 * that direction. The ray only feeds the log; the outcome is decided in OnCollisionEnter, which
 * either removes the bullet or reports the hit and swaps cameras. FixedUpdate also counts the
 * bullet's life and removes it when that runs out.
 */
#include "game/controls/BulletSlowMotionByRayCast.h"

#include <cstdio>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MeshShape.h"
#include "engine/Register.h"
#include "engine/Time.h"

namespace {
// The one push that sends the bullet on its way.
constexpr float kLaunchForce = 10000.0f;
// How far an "unlimited" look ahead reaches, in metres.
constexpr float kLookAhead = 100000.0f;
// The impact view stays this long (scaled seconds) before the bullet goes.
constexpr float kImpactView = 3.0f;

// "%g" keeps six significant digits and drops trailing zeros, so 1/60 prints as 0.0166667 and 2 as
// 2.
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(v));
  return text;
}
// snprintf limits the text to the buffer, so very large components are cut short instead of
// overrunning it.
std::string Vector(const glm::vec3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
  return text;
}
}  // namespace

void BulletSlowMotionByRayCast::Awake() {
  PlayerComponent = ls::FindObjectOfType<fps::PlayerCharacter>();
  WB = ls::FindObjectOfType<fps::Weapon>();
}

void BulletSlowMotionByRayCast::Start() {
  // The check comes before the push, so it sees only velocity the body already has; at rest it
  // returns false. A true result means that both the collider and its object were found, which is
  // why they are used here without a test.
  if (CheckForHit()) ls::Log::Write("Bullet Hit " + _hitInfo.collider->object()->name);
  if (auto* body = object()->GetComponent<ls::Rigidbody>(); body && WB)
    body->AddForce(kLaunchForce * WB->lookDirection());
}

void BulletSlowMotionByRayCast::FixedUpdate() {
  _currentLife += ls::Time::deltaTime;
  // The comparison is strict, so a bullet whose life equals BulletLife exactly gets one more step.
  if (BulletLife < _currentLife) ls::Destroy(object());
  if (CheckForHit()) ls::Log::Write("Bullet Hit " + _hitInfo.collider->object()->name);
}

// Whether the ray along the bullet's flight meets something it will reach
// within CHECK_MULTIPLIER frames.
bool BulletSlowMotionByRayCast::CheckForHit() {
  const auto* body = object()->GetComponent<ls::Rigidbody>();
  const glm::vec3 velocity = body ? body->velocity : glm::vec3(0.0f);
  const float speed = glm::length(velocity);
  // Guards the division by speed below; a bullet without a body has zero velocity and leaves here
  // as well.
  if (speed <= 0.0f) return false;
  // _hitInfo is overwritten by this call even when the method later returns false, so callers may
  // read it only after a true result.
  if (!ls::Physics::Raycast(transform().position(), velocity / speed, kLookAhead, &_hitInfo))
    return false;
  ls::SceneObject* ahead = _hitInfo.collider ? _hitInfo.collider->object() : nullptr;
  if (!ahead) return false;
  const float frame = ls::Time::deltaTime;
  // Logs whatever lies ahead within kLookAhead, however far; the callers' "Bullet Hit" line needs
  // the distance test below to pass as well.
  ls::Log::Write("Bullet Distance:" + ahead->name + "|" + Number(_hitInfo.distance) + "|" +
                 Vector(velocity) + "|" + Number(frame));
  // At 200 m/s with a 0.02 s frame and a multiplier of 2 the reach is 8 m: an object 7 m ahead
  // counts, one 9 m ahead does not.
  return _hitInfo.distance < speed * frame * CHECK_MULTIPLIER;
}

void BulletSlowMotionByRayCast::OnCollisionEnter(const ls::Collision& collision) {
  ls::SceneObject* other = collision.collider ? collision.collider->object() : nullptr;
  if (!other) return;
  if (!other->CompareTag("HitBox") && other->layer != fps::kEnemyLayer) {
    ls::Destroy(object());
    return;
  }
  hitobj = other;
  if (auto* body = object()->GetComponent<ls::Rigidbody>()) body->isKinematic = true;
  if (fps::Weapon* weapon = WB.get()) weapon->BulletHit(other);
  // Only the mesh is hidden; the object has to stay active for the impact view until the timed
  // Destroy below.
  if (auto* mesh = object()->GetComponent<ls::MeshShape>()) mesh->SetEnabled(false);
  if (ls::Camera* flight = cam.get()) flight->object()->SetActive(false);
  if (ls::Camera* impact = cam1.get()) impact->object()->SetActive(true);
  // The life count in FixedUpdate still runs during this view, so whichever limit is reached first
  // removes the bullet.
  ls::Destroy(object(), kImpactView);
}

void BulletSlowMotionByRayCast::Describe(ls::ClassBuilder<BulletSlowMotionByRayCast>& c) {
  c("PlayerComponent", &BulletSlowMotionByRayCast::PlayerComponent)(
      "WB", &BulletSlowMotionByRayCast::WB)("hitobj", &BulletSlowMotionByRayCast::hitobj)(
      "cam", &BulletSlowMotionByRayCast::cam)("cam1", &BulletSlowMotionByRayCast::cam1)(
      "BulletLife", &BulletSlowMotionByRayCast::BulletLife)(
      "_currentLife", &BulletSlowMotionByRayCast::_currentLife);
}
LS_REGISTER_CLASS(BulletSlowMotionByRayCast);
