/*
 * Replaces a target with short-lived physics fragments and one flash object that also carries the
 * blast sound. Explode reads the target's shapes, builds everything in the active scene with its
 * removal already scheduled, and switches the target off last. Flash then animates itself from its
 * own age.
 */
#include "kits/explosion/Explosion.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Register.h"
#include "engine/Time.h"

namespace explosion {

Explosion& Explosion::instance() {
  static Explosion shared;
  return shared;
}

void Explosion::Explode(ls::SceneObject& target) {
  ls::Scene* scene = ls::Engine::Get().activeScene();
  // With no active scene nothing happens: the target stays on and the explosion is not counted.
  if (!scene) return;
  ++explosions;
  const glm::vec3 centre = target.transform().position();
  for (ls::MeshShape* shape : target.GetComponentsInChildren<ls::MeshShape>(true)) {
    const ls::Transform& part = shape->transform();
    const glm::vec3 extent = shape->size * part.localScale;
    // Two fifths of the part on each axis, kept between 5 and 60 centimetres: a 2 by 1 by 0.1 part
    // gives pieces of 0.6 by 0.4 by 0.05.
    const glm::vec3 piece = glm::clamp(extent * 0.4f, glm::vec3(0.05f), glm::vec3(0.6f));
    for (int i = 0; i < fragmentsPerShape; ++i) {
      ls::SceneObject& f = scene->CreateObject("Fragment");
      // A random point of the unit box, stretched to the shape's size, so the fragments start
      // spread through the part.
      const glm::vec3 offset{ls::Random::Range(-0.5f, 0.5f), ls::Random::Range(-0.5f, 0.5f),
                             ls::Random::Range(-0.5f, 0.5f)};
      f.transform().localPosition = part.TransformPoint(offset * shape->size);
      f.transform().localRotation = part.rotation();
      auto* look = f.AddComponent<ls::MeshShape>();
      look->size = piece;
      look->color = shape->color * glm::vec4(0.55f, 0.5f, 0.45f, 1.0f);
      f.AddComponent<ls::Collider>()->size = piece;
      auto* body = f.AddComponent<ls::Rigidbody>();
      body->mass = 0.5f;
      glm::vec3 out = f.transform().localPosition - centre;
      // A fragment right at the centre has no outward direction, and normalizing a zero vector
      // would give NaN; it goes straight up.
      out = glm::length(out) > 1e-3f ? glm::normalize(out) : glm::vec3(0, 1, 0);
      // The upward share comes on top of speed: a piece thrown level at 7 leaves at about 10.9
      // before the random factor.
      body->SetVelocity((out + glm::vec3(0, 1.2f, 0)) * speed * ls::Random::Range(0.6f, 1.2f));
      body->AddTorque({ls::Random::Range(-3.0f, 3.0f), ls::Random::Range(-3.0f, 3.0f), 0.0f});
      ls::Destroy(&f, fragmentLife);
    }
  }
  ls::SceneObject& flash = scene->CreateObject("Flash");
  flash.transform().localPosition = centre + glm::vec3(0, 0.5f, 0);
  auto* ball = flash.AddComponent<ls::MeshShape>();
  ball->primitive = ls::Primitive::Sphere;
  ball->color = {1.0f, 0.78f, 0.3f, 1.0f};
  auto* grow = flash.AddComponent<Flash>();
  grow->size = flashSize;
  grow->seconds = flashSeconds;
  auto* blast = flash.AddComponent<ls::AudioSource>();
  blast->PlayOneShot(ls::AudioClip::Create("explosion", 1.2f, 55.0f));
  // Kept for at least 1.2 seconds although the flash is over sooner by default, since the sound
  // source goes with the object.
  ls::Destroy(&flash, std::max(flashSeconds, 1.2f));
  target.SetActive(false);
}

void Flash::Update() {
  age_ += ls::Time::deltaTime;
  // With size 3 the flash is 1.5 across at a quarter of its time, 3 at half and 1.5 again at three
  // quarters. Past its end t stays at 1, leaving a speck until the object is destroyed.
  const float t = std::clamp(age_ / seconds, 0.0f, 1.0f);
  // Swells, then shrinks away to nothing.
  const float across = size * (t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f);
  transform().localScale = glm::vec3(std::max(across, 1e-3f));
}

void Flash::Describe(ls::ClassBuilder<Flash>& c) {
  c("size", &Flash::size)("seconds", &Flash::seconds);
}

}  // namespace explosion

using explosion::Flash;
LS_REGISTER_CLASS(Flash);
