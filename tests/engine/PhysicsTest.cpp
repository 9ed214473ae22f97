// Physics on Bullet: falling bodies and their contacts, trigger volumes,
// rays, and objects that are switched off or destroyed.
#include <gtest/gtest.h>

#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/physics/BulletPhysics.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts the contact hooks of its object.
class ContactCounter : public ls::Behaviour {
 public:
  // An enter counts once per contact begun and a stay once per report while it lasts, so the two
  // together show whether a contact was steady or kept breaking.
  int triggerEnters = 0, triggerStays = 0, collisionEnters = 0, collisionStays = 0;
  float lastImpact = 0.0f;
  std::vector<std::string> entered;  // names, in the order they were met
  void OnTriggerEnter(ls::Collider& other) override {
    ++triggerEnters;
    entered.push_back(other.object()->name);
  }
  void OnTriggerStay(ls::Collider&) override { ++triggerStays; }
  void OnCollisionEnter(const ls::Collision& c) override {
    ++collisionEnters;
    // The length of the relative velocity, so the direction of the hit does not matter to the
    // checks.
    lastImpact = glm::length(c.relativeVelocity);
  }
  void OnCollisionStay(const ls::Collision&) override { ++collisionStays; }
  static void Describe(ls::ClassBuilder<ContactCounter>&) {}
};
LS_REGISTER_CLASS(ContactCounter);

class PhysicsTest : public ls::testing::EngineFixture {
 protected:
  PhysicsTest() { engine->SetPhysics(&physics); }
  ~PhysicsTest() override {
    engine.reset();  // the scene goes before the world that mirrors it
  }
  ls::SceneObject& Box(ls::Scene& s, const char* name, glm::vec3 at, glm::vec3 size,
                       bool trigger = false) {
    ls::SceneObject& o = s.CreateObject(name);
    o.transform().localPosition = at;
    auto* c = o.AddComponent<ls::Collider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
  }
  ls::BulletPhysics physics;
};

TEST_F(PhysicsTest, ABodyFallsOntoTheGroundTouchesItOnceAndRests) {
  ls::SceneObject* crate = nullptr;
  LoadScene([&](ls::Scene& s) {
    Box(s, "Ground", {0, -0.5f, 0}, {20, 1, 20});
    crate = &Box(s, "Crate", {0, 3, 0}, {1, 1, 1});
    crate->AddComponent<ls::Rigidbody>();
    crate->AddComponent<ContactCounter>();
  });
  // The crate's underside starts 2.5 m above the ground. Under normal gravity it lands after about
  // 0.7 s at some 7 m/s, which leaves more than two seconds to come to rest.
  Frames(180);  // three seconds
  auto* counter = crate->GetComponent<ContactCounter>();
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  // Exactly one enter: small bounces or a contact that flickers at rest would show up here as
  // more.
  EXPECT_EQ(counter->collisionEnters, 1);
  EXPECT_GT(counter->collisionStays, 10);
  EXPECT_GT(counter->lastImpact, 5.0f) << "it hit the ground at speed";
  EXPECT_NEAR(crate->GetComponent<ls::Rigidbody>()->velocity.y, 0.0f, 0.1f);
}

// A bullet: a small trigger on a moving body, far faster than one step can
// see. It still meets the thin plates on its way, once each and in order,
// and flies on through them.
TEST_F(PhysicsTest, AFastMovingTriggerMeetsWhatItCrossesInOrder) {
  ls::SceneObject* bullet = nullptr;
  LoadScene([&](ls::Scene& s) {
    Box(s, "Near", {0, 0, 10}, {2, 2, 0.1f});
    Box(s, "Far", {0, 0, 13}, {2, 2, 0.1f});
    Box(s, "Aside", {5, 0, 11}, {2, 2, 0.1f});
    bullet = &s.CreateObject("Bullet");
    auto* c = bullet->AddComponent<ls::Collider>();
    c->shape = ls::ColliderShape::Sphere;
    c->radius = 0.02f;
    c->isTrigger = true;
    auto* body = bullet->AddComponent<ls::Rigidbody>();
    body->useGravity = false;
    // Both plates, at 10 and 13 m, lie within the first 18 m step, so testing for overlap at the
    // end of a step would miss them, and their order has to come from the path. "Aside" spans x
    // from 4 to 6 and is out of the way.
    body->SetVelocity({0, 0, 900});  // 18 m a step
    bullet->AddComponent<ContactCounter>();
  });
  // Three frames are 0.05 s, enough for two steps of 0.02 s or 36 m, well past the 20 m asked for
  // below.
  Frames(3);
  auto* counter = bullet->GetComponent<ContactCounter>();
  EXPECT_EQ(counter->entered, (std::vector<std::string>{"Near", "Far"}));
  EXPECT_GT(bullet->transform().position().z, 20.0f) << "a trigger passes through";
}

TEST_F(PhysicsTest, ATriggerHearsABodyEnterOnceStayAndEnterAgainAfterLeaving) {
  ls::SceneObject* volume = nullptr;
  ls::SceneObject* walker = nullptr;
  LoadScene([&](ls::Scene& s) {
    volume = &Box(s, "Goal", {0, 0, 10}, {3, 3, 3}, true);
    volume->AddComponent<ContactCounter>();
    walker = &Box(s, "Player", {0, 0, 0}, {0.6f, 1.8f, 0.6f});
    // A kinematic body goes where its transform is put, so the test can move it in and out of the
    // volume without gravity or pushing.
    walker->AddComponent<ls::Rigidbody>()->isKinematic = true;
    walker->AddComponent<ContactCounter>();
  });
  auto* goal = volume->GetComponent<ContactCounter>();
  auto* player = walker->GetComponent<ContactCounter>();
  Frames(5);
  EXPECT_EQ(goal->triggerEnters, 0);
  // The volume covers z from 8.5 to 11.5, so this puts the body in its middle in a single jump.
  walker->transform().SetPosition({0, 0, 10});
  Frames(10);
  // Ten frames of overlap still make one enter; the rest are reported as stays.
  EXPECT_EQ(goal->triggerEnters, 1);
  EXPECT_EQ(player->triggerEnters, 1) << "both sides hear it";
  EXPECT_GT(goal->triggerStays, 3);
  // The frames spent outside matter: physics has to see the pair apart before a second enter can
  // be told from a continued stay.
  walker->transform().SetPosition({0, 0, 0});
  Frames(5);
  walker->transform().SetPosition({0, 0, 10});
  Frames(5);
  EXPECT_EQ(goal->triggerEnters, 2);
  // A switched-off volume takes no part; switched on again with the body
  // inside, it hears it enter.
  walker->transform().SetPosition({0, 0, 0});
  Frames(3);
  volume->SetActive(false);
  walker->transform().SetPosition({0, 0, 10});
  Frames(5);
  // Still 2 from before: the body now stands where the volume is, but the switched-off volume
  // reports to neither side.
  EXPECT_EQ(player->triggerEnters, 2);
  volume->SetActive(true);
  Frames(3);
  // Switching off ended the earlier contact, so an overlap found on return counts as a new one
  // although the body has not moved.
  EXPECT_EQ(goal->triggerEnters, 3);
}

TEST_F(PhysicsTest, RaysHitTheNearestSolidColliderOnTheGivenLayers) {
  ls::SceneObject* near_wall = nullptr;
  LoadScene([&](ls::Scene& s) {
    Box(s, "Volume", {0, 0, 3}, {2, 2, 2}, true);  // rays pass through triggers
    near_wall = &Box(s, "Near", {0, 0, 6}, {2, 2, 1});
    Box(s, "Far", {0, 0, 12}, {2, 2, 1});
  });
  ls::RaycastHit hit;
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.collider->object()->name, "Near");
  // The box is centred at z = 6 and 1 deep, so its near face is at 5.5. The normal points back
  // towards the ray's origin.
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  // The ray ends at 5, short of the face at 5.5. The trigger volume from 2 to 4 is within reach
  // and still does not count.
  EXPECT_FALSE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.0f, &hit)) << "out of range";
  // The layer is changed after the collider was created, so the query has to use the current value
  // and not one stored at creation.
  near_wall->layer = 2;
  // ~(1 << 2) sets the bit of each layer but 2, which hides the near wall and lets the ray go on
  // to the far one.
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit, ~(1 << 2)));
  EXPECT_EQ(hit.collider->object()->name, "Far");
  // Destroyed colliders leave the world safely.
  engine->DestroyImmediate(engine->Find("Far"));
  EXPECT_FALSE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit, ~(1 << 2)));
  // The last ray uses no mask, so disabling the collider alone must take the near wall out. What
  // remains on the line is the trigger.
  near_wall->GetComponent<ls::Collider>()->SetEnabled(false);
  EXPECT_FALSE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
}

// Rays see the world placed once a frame, by the frame's first ray (or the
// step before it), with what was switched on since then where the game
// placed it and without what was switched off or destroyed; a collider made
// a trigger is seen as one from the next step.
TEST_F(PhysicsTest, RaysBetweenStepsSeeTheWorldOfTheLastStep) {
  ls::SceneObject* rig = nullptr;
  LoadScene([&](ls::Scene& s) {
    rig = &s.CreateObject("Rig");
    ls::SceneObject& target = rig->CreateChild("Target");
    target.transform().localPosition = {0, 0, 6};
    target.AddComponent<ls::Collider>()->size = {2, 2, 1};
  });
  Frames(1);
  ls::RaycastHit hit;
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  // Moved through its parent: the frame's rays keep the world they found,
  // the next frame's see it moved.
  rig->transform().localPosition.z = 4;
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f) << "placed by this frame's first ray";
  Frames(1);
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // Even in a frame without a physics step (at 0.2 ms a frame).
  rig->transform().localPosition.z = 2;
  Frames(1, 0.0002);
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  // Made since the last step and placed after it was made: seen at once,
  // where the game put it.
  ls::SceneObject& crate = Box(scene(), "Crate", {0, 0, 30}, {2, 2, 1});
  crate.transform().localPosition.z = 3;
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.collider->object()->name, "Crate");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  // Switched off, or its collider disabled, it lets the ray through at once.
  crate.SetActive(false);
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.collider->object()->name, "Target");
  crate.SetActive(true);
  crate.GetComponent<ls::Collider>()->SetEnabled(false);
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.collider->object()->name, "Target");
  crate.GetComponent<ls::Collider>()->SetEnabled(true);
  // Made a trigger: rays pass through it from the next step.
  crate.GetComponent<ls::Collider>()->isTrigger = true;
  Frames(2);
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.collider->object()->name, "Target");
  // A body given to it moves it under physics from then; the ray finds it
  // where the last step left it, not where it was made.
  crate.GetComponent<ls::Collider>()->isTrigger = false;
  crate.AddComponent<ls::Rigidbody>()->useGravity = false;
  crate.GetComponent<ls::Rigidbody>()->SetVelocity({0, 0, 6});
  Frames(30);
  ASSERT_TRUE(ls::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.collider->object()->name, "Crate");
  EXPECT_NEAR(hit.distance, crate.transform().position().z - 0.5f, 1e-3f);
  EXPECT_GT(hit.distance, 4.5f);
}

// Colliders enroll with the physics as they are switched on and leave as
// they go: the world holds exactly those taking part, whichever way they
// came or went.
TEST_F(PhysicsTest, TheWorldHoldsTheCollidersTakingPartAndNoOthers) {
  ls::SceneObject* group = nullptr;
  ls::SceneObject* wall = nullptr;
  LoadScene([&](ls::Scene& s) {
    Box(s, "Ground", {0, -0.5f, 0}, {20, 1, 20});
    group = &s.CreateObject("Group");
    for (int i = 0; i < 3; ++i) group->CreateChild("Crate").AddComponent<ls::Collider>();
    group->SetActive(false);
    wall = &Box(s, "Wall", {0, 0, 5}, {2, 2, 1});
  });
  EXPECT_EQ(physics.BodyCount(), 2u) << "a switched-off group takes no part";
  group->SetActive(true);
  EXPECT_EQ(physics.BodyCount(), 5u);
  wall->GetComponent<ls::Collider>()->SetEnabled(false);
  EXPECT_EQ(physics.BodyCount(), 4u);
  engine->DestroyImmediate(&group->transform().GetChild(0)->object());
  EXPECT_EQ(physics.BodyCount(), 3u);
  ls::Destroy(group->transform().GetChild(0)->object().GetComponent<ls::Collider>());
  Frames(1);
  EXPECT_EQ(physics.BodyCount(), 2u) << "a removed component leaves at the end of the frame";
  // A copy of an object switched on is enrolled too.
  engine->Instantiate(*group);
  EXPECT_EQ(physics.BodyCount(), 3u);
  // A physics plugged in later takes over the colliders already on.
  ls::BulletPhysics other;
  engine->SetPhysics(&other);
  EXPECT_EQ(physics.BodyCount(), 0u);
  EXPECT_EQ(other.BodyCount(), 3u);
  engine->SetPhysics(&physics);
  EXPECT_EQ(physics.BodyCount(), 3u);
  EXPECT_EQ(other.BodyCount(), 0u);
}

TEST_F(PhysicsTest, ForcesAndVelocityMoveABodyWithoutGravity) {
  ls::SceneObject* puck = nullptr;
  LoadScene([&](ls::Scene& s) {
    puck = &Box(s, "Puck", {0, 5, 0}, {1, 1, 1});
    auto* rb = puck->AddComponent<ls::Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({2, 0, 0});
  });
  // One second at 2 m/s gives 2 m. The tolerance of 0.1 leaves room for a physics step that falls
  // just before or after the last frame.
  Frames(60);
  EXPECT_NEAR(puck->transform().position().x, 2.0f, 0.1f);
  // With gravity off the height must hold almost exactly, hence the much tighter tolerance.
  EXPECT_NEAR(puck->transform().position().y, 5.0f, 1e-3f);
}

}  // namespace
