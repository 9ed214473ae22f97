/*
 * Waits for a trigger and then swaps the intact object for its chunks. The timer set in Start and
 * the collisions both end in Crushing, which can also be called from outside. Crushing hides the
 * whole object, pushes the chunks apart, places the pickup and hands it to DropLater, which
 * finishes the job after a delay.
 */
#include "game/actors/destruction.h"

#include <glm/glm.hpp>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MeshShape.h"
#include "engine/Random.h"
#include "engine/Register.h"
#include "game/actors/BulletsDamage.h"

void destruction::Start() {
  // The string has to match the operation name registered in Describe.
  if (AutoDestroy) Invoke("Crushing", AutoDestTime);
  if (auto* audio = object()->GetComponent<ls::AudioSource>())
    audio->pitch = ls::Random::Range(0.7f, 1.1f);
  for (auto& o : HidingObjs)
    if (ls::SceneObject* shown = o.get()) shown->SetActive(true);
  ls::SceneObject* pickup = SpawnObject.empty() ? nullptr : SpawnObject[0].get();
  ls::Log::Write(pickup && pickup->name.find("Health") != std::string::npos ? "Get More Health"
                                                                            : "Get More time");
}

void destruction::OnCollisionEnter(const ls::Collision& collision) {
  ls::SceneObject* other = collision.collider ? collision.collider->object() : nullptr;
  if (!other) return;
  if (auto* projectile = other->GetComponent<BulletsDamage>()) {
    // Damage adds up over hits: 100 Health against 40 per projectile goes to 60, 20, then -20 and
    // breaks. A projectile that leaves Health above zero ends here and is not tested for speed.
    Health -= projectile->Damage;
    if (Health > 0) return;
  } else if (!(glm::length(collision.relativeVelocity) > strength)) {
    // Contacts at or below strength come here, so with the default a hit at exactly 5.0 does not
    // break the object.
    if (GroundTouch)
      ls::Destroy(other);
    else if (other->CompareTag("Ground"))
      GroundTouch = true;
    return;
  }
  Crushing();
}

// No guard: a second break repeats every step, another pickup included.
void destruction::Crushing() {
  for (auto& o : HidingObjs)
    if (ls::SceneObject* hidden = o.get()) hidden->SetActive(false);
  if (ls::SceneObject* fx = FX.get()) fx->SetActive(true);
  if (auto* audio = object()->GetComponent<ls::AudioSource>()) audio->Play();
  // Only the look and the collider are switched off; the object itself stays, since its sound has
  // just started and DropLater still has to run on it.
  if (auto* look = object()->GetComponent<ls::MeshShape>()) look->SetEnabled(false);
  if (auto* box = object()->GetComponent<ls::Collider>()) box->SetEnabled(false);
  // With its collider off the body would fall through the floor, so physics stops moving it.
  if (auto* body = object()->GetComponent<ls::Rigidbody>()) body->isKinematic = true;
  for (auto& c : Chunks) {
    ls::SceneObject* chunk = c.get();
    if (!chunk) continue;
    chunk->SetActive(true);
    auto* body = chunk->GetComponent<ls::Rigidbody>();
    if (!body) continue;
    // The push is along each chunk's own negative z axis, so the way the chunks are turned decides
    // how they scatter.
    body->AddRelativeForce({0.0f, 0.0f, -ExplosionForce});
    const float r1 = ls::Random::Range(-5.0f, 5.0f), r2 = ls::Random::Range(-5.0f, 5.0f);
    const ls::Transform& t = chunk->transform();
    // Spins the chunk about its own z axis, then x, each turned into world space first. With
    // ChunksRotation 20 and a draw of up to 5, each torque is at most 100 either way.
    body->AddTorque(t.TransformDirection(glm::vec3(0, 0, 1) * -ChunksRotation * r1));
    body->AddTorque(t.TransformDirection(glm::vec3(1, 0, 0) * -ChunksRotation * r2));
  }
  ls::SceneObject* pickup = nullptr;
  if (!SpawnObject.empty())
    if (ls::SceneObject* original = SpawnObject[0].get()) {
      pickup = ls::Instantiate(*original, transform().position(), transform().rotation());
      // The scene keeps its templates switched off; the copy is the real thing.
      if (pickup) pickup->SetActive(true);
    }
  if (DestroyAftertime) StartSequence(DropLater(pickup));
}

ls::TimedSequence destruction::DropLater(ls::Ref<ls::SceneObject> pickup) {
  co_await ls::WaitSeconds(time);
  // The pickup may have been taken during the wait, in which case its Ref gives null. If it is
  // still there, the new rigid body puts it under physics.
  if (ls::SceneObject* p = pickup.get()) p->AddComponent<ls::Rigidbody>();
  ls::Destroy(object());
}

void destruction::Describe(ls::ClassBuilder<destruction>& c) {
  c("Chunks", &destruction::Chunks)("HidingObjs", &destruction::HidingObjs)(
      "Health", &destruction::Health)("ExplosionForce", &destruction::ExplosionForce)(
      "ChunksRotation", &destruction::ChunksRotation)("strength", &destruction::strength)(
      "BreakByClick", &destruction::BreakByClick)(
      "DestroyAftertime", &destruction::DestroyAftertime)("time", &destruction::time)(
      "FX", &destruction::FX)("AutoDestroy", &destruction::AutoDestroy)(
      "AutoDestTime", &destruction::AutoDestTime)("SpawnObject", &destruction::SpawnObject)(
      "GroundTouch", &destruction::GroundTouch)("i", &destruction::i)
      .op("Crushing", &destruction::Crushing);
}
LS_REGISTER_CLASS(destruction);
