#pragma once
// The physics of the game on Bullet: colliders and rigid bodies of the live
// scene mirrored into a Bullet world each step, contacts and trigger volumes
// collected during the step and delivered after it, and rays.
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"

class btCollisionObject;

namespace ls {

class BulletPhysics final : public PhysicsSystem {
 public:
  BulletPhysics();
  ~BulletPhysics() override;

  void Step(float seconds) override;
  void DeliverContacts() override;
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
               RaycastHit* hit, int layer_mask) override;

  // Brings the world up to date with the scene (done by Step).
  void Sync();
  // Before a ray: moves the bodies whose objects moved since the last step,
  // and syncs in full only when colliders or bodies came, went, or were
  // switched on or off.
  void RefreshPlacements();
  size_t BodyCount() const { return bodies_.size(); }

 private:
  struct Body;
  struct Contact {
    Ref<Collider> a, b;
    bool trigger = false;
    bool stay = false;
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> points;
  };
  struct World;

  void Remove(Body& body);
  bool Place(Body& body, const SceneObject& o);
  void WriteBackDynamicBodies();
  void CollectContacts();

  std::unique_ptr<World> world_;
  std::map<Collider*, std::unique_ptr<Body>> bodies_;
  std::set<std::pair<uint32_t, uint32_t>>
      touching_;  // collider slots in contact after the last step
  std::vector<Contact> pending_;
  unsigned syncedColliders_ = ~0u;  // Collider::Generation() at the last sync
  unsigned syncedRigidbodies_ = ~0u;
};

}  // namespace ls
