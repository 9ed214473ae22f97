/*
 * Keeps the list of colliders, tells the physics system when one joins or leaves, and gathers what
 * the game asks of rigid bodies until that system takes it. A collider is listed from construction
 * to destruction, but enrolled only while enabled. Without a current engine or physics system,
 * enrolment is skipped and rays miss.
 */
#include "engine/Physics.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Register.h"

LS_ENUM_NAMES(ls::ColliderShape, {"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Heightfield", 3});

namespace ls {
namespace {

std::vector<Collider*>& Colliders() {
  static std::vector<Collider*> colliders;
  return colliders;
}

PhysicsSystem* CurrentPhysics() {
  Engine* engine = Engine::Current();
  return engine ? engine->physics() : nullptr;
}

}  // namespace

Collider::Collider() {
  Colliders().push_back(this);
}
// physicsEntry stays at -1, so the copy does not pass for enrolled. The height grid is shared with
// `other`, not duplicated.
Collider::Collider(const Collider& other)
    : Behaviour(other),
      isTrigger(other.isTrigger),
      shape(other.shape),
      center(other.center),
      size(other.size),
      radius(other.radius),
      height(other.height),
      heights(other.heights) {
  Colliders().push_back(this);
}
Collider::~Collider() {
  // Torn down without its removal hooks (a test fixture, the end of the
  // process): it still leaves the world.
  if (physicsEntry >= 0)
    if (PhysicsSystem* physics = CurrentPhysics()) physics->Withdraw(*this);
  std::erase(Colliders(), this);
}

void Collider::OnEnable() {
  if (PhysicsSystem* physics = CurrentPhysics()) physics->Enroll(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* physics = CurrentPhysics()) physics->Withdraw(*this);
}

const std::vector<Collider*>& Collider::All() {
  return Colliders();
}

void Collider::Describe(ClassBuilder<Collider>& c) {
  c("isTrigger", &Collider::isTrigger)("shape", &Collider::shape)("center", &Collider::center)(
      "size", &Collider::size)("radius", &Collider::radius)("height", &Collider::height);
}
LS_REGISTER_CLASS(Collider);

Rigidbody::Rigidbody() {
  // One counter serves all bodies and rises on destruction too, so only a change in it carries
  // meaning, not its value.
  ++generation_;
}
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      force_(other.force_),
      torque_(other.torque_),
      velocityChanged_(other.velocityChanged_) {
  ++generation_;
}
Rigidbody::~Rigidbody() {
  ++generation_;
}

void Rigidbody::AddRelativeForce(const glm::vec3& force) {
  // Turned at the moment of the call, so rotating the object afterwards does not redirect it;
  // without an object the force is added as given.
  force_ += object() ? transform().TransformDirection(force) : force;
}

void Rigidbody::Describe(ClassBuilder<Rigidbody>& c) {
  c("mass", &Rigidbody::mass)("isKinematic", &Rigidbody::isKinematic)(
      "useGravity", &Rigidbody::useGravity)("velocity", &Rigidbody::velocity)(
      "angularVelocity", &Rigidbody::angularVelocity);
}
LS_REGISTER_CLASS(Rigidbody);

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                      RaycastHit* hit, int layer_mask) {
  Engine* engine = Engine::Current();
  PhysicsSystem* physics = engine ? engine->physics() : nullptr;
  // A direction of almost no length cannot be normalized meaningfully. `hit` is left as it was.
  if (!physics || glm::length(direction) < 1e-6f) return false;
  // Normalizing keeps the reach independent of the direction's length: (0, 0, 2) with a
  // max_distance of 10 becomes (0, 0, 1) and reaches 10, not 20.
  return physics->Raycast(origin, glm::normalize(direction), max_distance, hit, layer_mask);
}

}  // namespace ls
