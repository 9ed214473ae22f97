#pragma once
// Colliders, rigid bodies, contacts and rays as behaviours see them. The
// simulation behind them (physics/BulletPhysics) plugs into the frame as a
// PhysicsSystem (Engine.h); without one, rays hit nothing.
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/HeightGrid.h"

namespace ls {

// A height field is ground: the surface of its grid, static, seen from above.
enum class ColliderShape { Box, Sphere, Capsule, Heightfield };

// A volume of an object. Solid colliders block and touch each other (when
// at least one of them moves under physics: a kinematic body and a static
// wall never touch); a trigger only reports what enters and stays in it. A collider takes part
// while it is enabled and its object is active in a live scene: it enrolls
// with the physics as it is enabled and withdraws as it is disabled or
// destroyed, so the physics never looks for colliders in the scene.
class Collider : public Behaviour {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  ColliderShape shape = ColliderShape::Box;
  glm::vec3 center{0.0f};  // offset from the object's origin, in its space
  glm::vec3 size{1.0f};    // box: full edge lengths
  float radius = 0.5f;     // sphere and capsule
  float height = 2.0f;     // capsule, end to end along y
  std::shared_ptr<const HeightGrid> heights;  // height field: the ground's grid, unscaled

  // Every collider that exists, in or out of a scene.
  static const std::vector<Collider*>& All();
  static void Describe(ClassBuilder<Collider>& c);

  // Physics internals: the physics system's record of it while it takes part.
  int physicsEntry = -1;
};

// Makes its object move under physics: gravity, forces, collisions. A
// kinematic body follows its transform and pushes others.
class Rigidbody : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  glm::vec3 velocity{0.0f};  // world units per second; read back after each step
  glm::vec3 angularVelocity{0.0f};

  void AddForce(const glm::vec3& force) { force_ += force; }
  void AddRelativeForce(const glm::vec3& force);
  void AddTorque(const glm::vec3& torque) { torque_ += torque; }
  void SetVelocity(const glm::vec3& v) {
    velocity = v;
    velocityChanged_ = true;
  }

  static void Describe(ClassBuilder<Rigidbody>& c);
  // Changes whenever a rigid body is made or destroyed: the physics looks up
  // a collider's body again only then.
  static unsigned Generation() { return generation_; }

  // Physics internals: what the game asked for since the last step.
  glm::vec3 TakeForce() { return std::exchange(force_, glm::vec3(0.0f)); }
  glm::vec3 TakeTorque() { return std::exchange(torque_, glm::vec3(0.0f)); }
  bool TakeVelocityChange() { return std::exchange(velocityChanged_, false); }

 private:
  glm::vec3 force_{0.0f};
  glm::vec3 torque_{0.0f};
  bool velocityChanged_ = false;
  static inline unsigned generation_ = 0;
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  // The nearest solid collider along the ray, on a layer in the mask
  // (bit n for layer n). Triggers are not hit.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                      RaycastHit* hit, int layer_mask = kAllLayers);
};

}  // namespace ls
