#pragma once
// The physics of the game on Bullet: each collider taking part has a body in
// a Bullet world from the moment it is enrolled until it withdraws. Before
// each step the bodies take up their objects' placements, shapes and kinds;
// the first ray of a frame places them once more (what moved since the step),
// the frame's later rays see that world. Contacts and trigger
// volumes are collected during the step and delivered after it.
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
  void Enroll(Collider& collider) override;
  void Withdraw(Collider& collider) override;

  // Brings the bodies up to date with their colliders (done by Step).
  void Sync();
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
  void Refresh(Body& body);
  bool Place(Body& body, const SceneObject& o);
  void WriteBackDynamicBodies();
  void CollectContacts();

  std::unique_ptr<World> world_;
  // One body for each collider taking part; Collider::physicsEntry indexes it.
  std::vector<std::unique_ptr<Body>> bodies_;
  std::set<std::pair<uint32_t, uint32_t>>
      touching_;  // collider slots in contact after the last step
  std::vector<Contact> pending_;
  // Enrolled since the last step or ray: brought up to date again at the next
  // ray, as the game often places and sizes what it has just switched on.
  std::vector<Ref<Collider>> fresh_;
  bool refreshAll_ = false;           // too many for the list: every body instead
  long placedFrame_ = -1;             // the frame whose first ray placed the bodies
  unsigned syncedRigidbodies_ = ~0u;  // Rigidbody::Generation() at the last sync
};

}  // namespace ls
