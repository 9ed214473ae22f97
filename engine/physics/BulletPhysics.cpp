#include "engine/physics/BulletPhysics.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace ls {
namespace {

btVector3 Bt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
glm::vec3 Glm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
glm::quat Glm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

// Multiplies the scales up the parent chain: (2,2,2) under (1,-3,1) gives (2,6,2). The sign is
// dropped because shape dimensions cannot be negative.
glm::vec3 LossyScale(const Transform& t) {
  glm::vec3 s = t.localScale;
  for (Transform* p = t.parent(); p; p = p->parent()) s *= p->localScale;
  return glm::abs(s);
}

}  // namespace

struct BulletPhysics::World {
  // The order of these members matters: the world is built from pointers to the four above it and
  // is destroyed before them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  World() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

// A collider's mirror in the Bullet world.
struct BulletPhysics::Body {
  Collider* collider = nullptr;  // enrolled colliders withdraw before they go
  Ref<Rigidbody> rigidbody;      // of its object, looked up when the set of bodies changed
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for dynamic bodies
  bool dynamic = false;
  bool kinematic = false;  // a body the game moves
  bool inWorld = false;
  bool trigger = false;
  glm::vec3 shapeKey{-1.0f};  // the dimensions the shape was built for
  int shapeKind = -1;
  std::shared_ptr<const HeightGrid> heights;  // a height field's grid, kept while Bullet reads it
  glm::vec3 offset{0.0f};          // from the object's origin to the shape's centre, in its space
  glm::mat4 written{0.0f};         // the scene placement last given to a dynamic body
  glm::vec3 velocityBefore{0.0f};  // at the start of the step: the speed of an impact
  btTransform before = btTransform::getIdentity();  // a moving trigger's at the start of the step
};

BulletPhysics::BulletPhysics() : world_(std::make_unique<World>()) {}

BulletPhysics::~BulletPhysics() {
  if (Engine* engine = Engine::Current(); engine && engine->physics() == this)
    engine->SetPhysics(nullptr);
  for (auto& body : bodies_) {
    Remove(*body);
    body->collider->physicsEntry = -1;
  }
}

// Takes the body out but keeps its Bullet object, so it can be added again. The dynamic flag must
// still describe the object that was added; Sync therefore calls this before changing it.
void BulletPhysics::Remove(Body& body) {
  if (!body.inWorld) return;
  if (body.dynamic)
    world_->world.removeRigidBody(static_cast<btRigidBody*>(body.object.get()));
  else
    world_->world.removeCollisionObject(body.object.get());
  body.inWorld = false;
}

void BulletPhysics::Enroll(Collider& c) {
  if (c.physicsEntry >= 0 || !c.object()) return;
  auto body = std::make_unique<Body>();
  body->collider = &c;
  body->rigidbody = c.object()->GetComponent<Rigidbody>();
  c.physicsEntry = int(bodies_.size());
  bodies_.push_back(std::move(body));
  Refresh(*bodies_.back());  // in the world at once: rays see it from now
  // Many switched on without a step between (a paused game): the next ray
  // brings every body up to date instead.
  if (fresh_.size() > bodies_.size() + 64) {
    fresh_.clear();
    refreshAll_ = true;
  }
  if (!refreshAll_) fresh_.emplace_back(&c);
}

void BulletPhysics::Withdraw(Collider& c) {
  if (c.physicsEntry < 0) return;
  const size_t entry = size_t(c.physicsEntry);
  Remove(*bodies_[entry]);
  bodies_[entry] = std::move(bodies_.back());
  bodies_[entry]->collider->physicsEntry = int(entry);
  bodies_.pop_back();
  c.physicsEntry = -1;
}

void BulletPhysics::Sync() {
  // A body came or went somewhere: each collider looks for its own again.
  const bool bodies_changed = syncedRigidbodies_ != Rigidbody::Generation();
  syncedRigidbodies_ = Rigidbody::Generation();
  for (auto& body : bodies_) {
    if (bodies_changed) body->rigidbody = body->collider->object()->GetComponent<Rigidbody>();
    Refresh(*body);
  }
}

// Brings one body in line with its collider: its shape, whether it moves
// under physics, its flags and its placement; what the game asked of a
// moving body since the last step.
void BulletPhysics::Refresh(Body& body) {
  const Collider* c = body.collider;
  const SceneObject& o = *c->object();
  const bool ground = c->shape == ColliderShape::Heightfield;
  if (ground &&
      (!c->heights || c->heights->columns < 2 || c->heights->rows < 2 ||
       c->heights->heights.size() != size_t(c->heights->columns) * size_t(c->heights->rows))) {
    Remove(body);  // a height field without a whole grid has no surface
    return;
  }
  // A trigger with a moving body (a bullet) flies like any other body but
  // only reports what it meets.
  Rigidbody* rb = body.rigidbody.get();
  const bool dynamic = rb && !rb->isKinematic && rb->enabled() && !ground;
  const glm::vec3 scale = LossyScale(o.transform());
  const glm::vec3 key = c->shape == ColliderShape::Box || ground
                            ? c->size * scale
                            : glm::vec3(c->radius * scale.x, c->height * scale.y, 0);
  if (!body.object || key != body.shapeKey || int(c->shape) != body.shapeKind ||
      dynamic != body.dynamic || (ground && body.heights != c->heights)) {
    Remove(body);
    switch (c->shape) {
      case ColliderShape::Box:
        body.shape = std::make_unique<btBoxShape>(Bt(key * 0.5f));
        break;
      case ColliderShape::Sphere:
        body.shape = std::make_unique<btSphereShape>(key.x);
        break;
      case ColliderShape::Capsule:
        body.shape = std::make_unique<btCapsuleShape>(key.x, std::max(0.0f, key.y - 2.0f * key.x));
        break;
      case ColliderShape::Heightfield: {
        // Bullet centres the field on its bounds; the offset puts corner
        // (0, 0) back where the grid says.
        const HeightGrid& grid = *c->heights;
        const float low = grid.Lowest(), high = grid.Highest();
        auto field = std::make_unique<btHeightfieldTerrainShape>(
            grid.columns, grid.rows, grid.heights.data(), low, high, 1, true);
        field->setLocalScaling(btVector3(grid.spacing * scale.x, scale.y, grid.spacing * scale.z));
        body.shape = std::move(field);
        body.heights = c->heights;
        body.offset = {grid.origin.x + grid.width() * 0.5f, (low + high) * 0.5f,
                       grid.origin.y + grid.depth() * 0.5f};
        break;
      }
    }
    if (!ground) {
      body.heights.reset();
      body.offset = glm::vec3(0.0f);
    }
    body.shapeKey = key;
    body.shapeKind = int(c->shape);
    body.dynamic = dynamic;
    if (dynamic) {
      btVector3 inertia(0, 0, 0);
      body.shape->calculateLocalInertia(rb->mass, inertia);
      body.motion = std::make_unique<btDefaultMotionState>();
      btRigidBody::btRigidBodyConstructionInfo info(rb->mass, body.motion.get(), body.shape.get(),
                                                    inertia);
      body.object = std::make_unique<btRigidBody>(info);
      body.written = glm::mat4(0.0f);
    } else {
      body.object = std::make_unique<btCollisionObject>();
      body.object->setCollisionShape(body.shape.get());
    }
    body.object->setUserPointer(&body);
  } else if (body.kinematic != (!dynamic && rb)) {
    Remove(body);  // in again below, with its new flags
  }
  body.kinematic = !dynamic && rb;
  if (body.trigger != c->isTrigger || !body.inWorld) {
    int flags = body.object->getCollisionFlags() & ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                                     btCollisionObject::CF_KINEMATIC_OBJECT);
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.object->setCollisionFlags(flags);
    body.trigger = c->isTrigger;
  }
  Place(body, o);
  if (!body.inWorld) {
    if (dynamic) {
      world_->world.addRigidBody(static_cast<btRigidBody*>(body.object.get()));
    } else {
      // Things that do not move under physics never meet each other: the
      // broadphase pairs them only with moving bodies (triggers still look
      // for them on their own).
      const int group =
          body.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
      world_->world.addCollisionObject(
          body.object.get(), group,
          btBroadphaseProxy::AllFilter ^
              (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter));
    }
    body.inWorld = true;
  }
  if (dynamic) {
    auto* rigid = static_cast<btRigidBody*>(body.object.get());
    // After adding: the world gives every new body its own gravity.
    rigid->setGravity(rb->useGravity ? world_->world.getGravity() : btVector3(0, 0, 0));
    if (rb->TakeVelocityChange()) rigid->setLinearVelocity(Bt(rb->velocity));
    const glm::vec3 force = rb->TakeForce();
    const glm::vec3 torque = rb->TakeTorque();
    if (force != glm::vec3(0.0f)) rigid->applyCentralForce(Bt(force));
    if (torque != glm::vec3(0.0f)) rigid->applyTorque(Bt(torque));
    rigid->activate(true);
    body.velocityBefore = Glm(rigid->getLinearVelocity());
  }
  if (dynamic && body.trigger) body.before = body.object->getWorldTransform();
}

// Static and kinematic bodies follow the scene; a dynamic one only when the
// game moved it since the physics did. True when the body moved.
bool BulletPhysics::Place(Body& body, const SceneObject& o) {
  const Transform& transform = o.transform();
  btTransform t;
  t.setOrigin(Bt(transform.TransformPoint(body.collider->center + body.offset)));
  t.setRotation(Bt(transform.rotation()));
  if (!body.dynamic) {
    if (t == body.object->getWorldTransform()) return false;
    body.object->setWorldTransform(t);
    return true;
  }
  const glm::mat4 placement = transform.localToWorld();
  if (placement == body.written) return false;
  body.object->setWorldTransform(t);
  auto* rigid = static_cast<btRigidBody*>(body.object.get());
  rigid->getMotionState()->setWorldTransform(t);
  rigid->setCenterOfMassTransform(t);
  body.written = placement;
  return true;
}

void BulletPhysics::Step(float seconds) {
  Sync();
  fresh_.clear();
  refreshAll_ = false;
  placedFrame_ = -1;  // what moves after the step is placed at the next ray
  world_->world.stepSimulation(seconds, 0, seconds);
  WriteBackDynamicBodies();
  CollectContacts();
}

void BulletPhysics::WriteBackDynamicBodies() {
  for (auto& body : bodies_) {
    if (!body->dynamic || !body->inWorld) continue;
    auto* rigid = static_cast<btRigidBody*>(body->object.get());
    // The broadphase learns where the step left it, for the rays until the
    // next step.
    world_->world.updateSingleAabb(rigid);
    SceneObject* o = body->collider->object();
    Rigidbody* rb = body->rigidbody.get();
    btTransform t;
    rigid->getMotionState()->getWorldTransform(t);
    o->transform().SetRotation(Glm(t.getRotation()));
    o->transform().SetPosition(Glm(t.getOrigin()) -
                               o->transform().TransformDirection(body->collider->center));
    body->written = o->transform().localToWorld();
    if (rb) {
      rb->velocity = Glm(rigid->getLinearVelocity());
      rb->angularVelocity = Glm(rigid->getAngularVelocity());
    }
  }
}

void BulletPhysics::CollectContacts() {
  std::set<std::pair<uint32_t, uint32_t>> now;
  auto pair_key = [](Collider* a, Collider* b) {
    return a->slot() < b->slot() ? std::make_pair(a->slot(), b->slot())
                                 : std::make_pair(b->slot(), a->slot());
  };
  // Solid contacts the solver found.
  btDispatcher* dispatcher = world_->world.getDispatcher();
  for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
    btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
    if (manifold->getNumContacts() == 0) continue;
    auto* a = static_cast<Body*>(manifold->getBody0()->getUserPointer());
    auto* b = static_cast<Body*>(manifold->getBody1()->getUserPointer());
    if (!a || !b || a->collider->isTrigger || b->collider->isTrigger) continue;
    Contact contact{a->collider, b->collider, false, false, {}, {}};
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      contact.points.push_back({Glm(point.getPositionWorldOnB()), Glm(point.m_normalWorldOnB)});
    }
    // The speed at which they met, from before the solver parted them.
    contact.relativeVelocity = (a->dynamic ? a->velocityBefore : glm::vec3(0.0f)) -
                               (b->dynamic ? b->velocityBefore : glm::vec3(0.0f));
    const auto key = pair_key(a->collider, b->collider);
    contact.stay = touching_.count(key) > 0;
    now.insert(key);
    pending_.push_back(std::move(contact));
  }
  // Trigger volumes: whatever solid collider overlaps them, moving or not.
  struct Overlaps : btCollisionWorld::ContactResultCallback {
    std::set<Body*> found;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      for (const btCollisionObjectWrapper* w : {w0, w1})
        if (auto* body = static_cast<Body*>(w->getCollisionObject()->getUserPointer()))
          found.insert(body);
      return 0;
    }
  };
  // A moving trigger also meets what it passed on the way, in the order it
  // met them: at speed it can cross a thin body within one step.
  struct Crossed : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self;
    std::vector<std::pair<float, Body*>> found;
    explicit Crossed(const btCollisionObject* s) : self(s) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      if (r.m_hitCollisionObject != self)
        if (auto* body = static_cast<Body*>(r.m_hitCollisionObject->getUserPointer()))
          found.emplace_back(float(r.m_hitFraction), body);
      return 1;  // keep every hit, not only the nearest
    }
  };
  for (auto& body : bodies_) {
    if (!body->inWorld || !body->collider->isTrigger) continue;
    std::vector<Body*> met;
    if (body->dynamic &&
        body->before.getOrigin() != body->object->getWorldTransform().getOrigin()) {
      Crossed crossed(body->object.get());
      world_->world.convexSweepTest(static_cast<btConvexShape*>(body->shape.get()), body->before,
                                    body->object->getWorldTransform(), crossed);
      std::stable_sort(crossed.found.begin(), crossed.found.end(),
                       [](const auto& x, const auto& y) { return x.first < y.first; });
      for (const auto& [fraction, other] : crossed.found) met.push_back(other);
    }
    Overlaps overlaps;
    world_->world.contactTest(body->object.get(), overlaps);
    met.insert(met.end(), overlaps.found.begin(), overlaps.found.end());
    for (Body* other : met) {
      if (other == body.get() || other->collider->isTrigger) continue;
      const auto key = pair_key(body->collider, other->collider);
      if (now.count(key)) continue;
      now.insert(key);
      pending_.push_back({body->collider, other->collider, true, touching_.count(key) > 0, {}, {}});
    }
  }
  touching_ = std::move(now);
}

void BulletPhysics::DeliverContacts() {
  // The list is moved out first, so a hook that leads to new contacts cannot alter the vector
  // being walked.
  auto contacts = std::move(pending_);
  pending_.clear();
  Engine& engine = Engine::Get();
  for (Contact& c : contacts) {
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    if (!a || !b) continue;  // removed by an earlier hook
    if (c.trigger) {
      if (c.stay)
        engine.DeliverTriggerStay(*a, *b);
      else
        engine.DeliverTriggerEnter(*a, *b);
      continue;
    }
    Collision for_a{b, c.relativeVelocity, c.points};
    engine.DeliverCollision(*a, for_a, c.stay);
    // Both are fetched again because the first hook may have destroyed either one.
    if ((b = c.b.get()) && (a = c.a.get())) {
      Collision for_b{a, -c.relativeVelocity, c.points};
      engine.DeliverCollision(*b, for_b, c.stay);
    }
  }
}

bool BulletPhysics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                            RaycastHit* hit, int layer_mask) {
  // Once a frame, at its first ray, the bodies take up the placements the
  // game gave their objects since the step (agents walked, the player
  // moved); later rays in the frame see the same world.
  if (placedFrame_ != Time::frameCount) {
    placedFrame_ = Time::frameCount;
    for (auto& body : bodies_)
      if (body->inWorld && Place(*body, *body->collider->object()))
        world_->world.updateSingleAabb(body->object.get());
  }
  if (std::exchange(refreshAll_, false))
    for (auto& body : bodies_) {
      Refresh(*body);
      if (body->inWorld) world_->world.updateSingleAabb(body->object.get());
    }
  for (Ref<Collider>& ref : fresh_)
    if (Collider* c = ref.get(); c && c->physicsEntry >= 0) {
      Body& body = *bodies_[size_t(c->physicsEntry)];
      Refresh(body);
      if (body.inWorld) world_->world.updateSingleAabb(body.object.get());
    }
  fresh_.clear();
  struct NearestSolid : btCollisionWorld::ClosestRayResultCallback {
    int mask;
    NearestSolid(const btVector3& from, const btVector3& to, int m)
        : ClosestRayResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      auto* body = static_cast<Body*>(object->getUserPointer());
      if (!body || body->collider->isTrigger) return false;
      const int layer = body->collider->object()->layer;
      return (mask & (1 << layer)) != 0;
    }
  };
  const btVector3 from = Bt(origin);
  const btVector3 to = Bt(origin + direction * max_distance);
  NearestSolid result(from, to, layer_mask);
  world_->world.rayTest(from, to, result);
  if (!result.hasHit()) return false;
  auto* body = static_cast<Body*>(result.m_collisionObject->getUserPointer());
  if (!body) return false;
  if (hit) {
    hit->collider = body->collider;
    hit->point = Glm(result.m_hitPointWorld);
    hit->normal = Glm(result.m_hitNormalWorld);
    hit->distance = result.m_closestHitFraction * max_distance;
  }
  return true;
}

}  // namespace ls
