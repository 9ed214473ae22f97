// Breakable objects: what breaks them, what a break does, and the bump
// rule once they have touched the ground.
#include <gtest/gtest.h>

#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/physics/BulletPhysics.h"
#include "game/actors/BulletsDamage.h"
#include "game/actors/destruction.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks a breakable crate by handing its collision handler made-up collisions, or calling
// Crushing directly, and then reading back which parts of the crate are switched on. Build must
// run first in each test: it loads the scene and fills the crate, breaker and others pointers that
// the helpers use. Bump picks the other body by its place in others: 0 is the ground, 1 the shell,
// 2 the barrel. Timed effects are checked by counting frames of 1/60 s.
class DestructionTest : public ls::testing::EngineFixture {
 protected:
  DestructionTest() { engine->SetPhysics(&physics); }
  // The engine belongs to the base class and would otherwise be destroyed after the physics member
  // it points to, so it is let go here first.
  ~DestructionTest() override { engine.reset(); }
  ls::BulletPhysics physics;

  // A crate with two chunks, a lid shown while intact, and a pickup template.
  void Build(bool auto_destroy = false) {
    // WhatBreaksIt builds once per case. Colliders of the previous scene left at the front would
    // make index 0 to 2 point at objects that are gone.
    others.clear();
    LoadScene([&](ls::Scene& s) {
      crate = &s.CreateObject("Crate");
      crate->transform().localPosition = {3, 0.5f, 4};
      crate->AddComponent<ls::MeshShape>();
      crate->AddComponent<ls::Collider>();
      crate->AddComponent<ls::Rigidbody>()->isKinematic = true;
      breaker = crate->AddComponent<destruction>();
      breaker->AutoDestroy = auto_destroy;
      breaker->time = 2.0f;
      for (int c = 0; c < 2; ++c) {
        ls::SceneObject& chunk = crate->CreateChild("Chunk");
        // The two chunks sit at x = -0.5 and 0.5. At 0.3 wide they don't overlap, so they don't
        // shove each other apart once shown.
        chunk.transform().localPosition = {float(c) - 0.5f, 0, 0};
        chunk.AddComponent<ls::Collider>()->size = glm::vec3(0.3f);
        // Without gravity, what the velocity check sees comes from the break itself.
        chunk.AddComponent<ls::Rigidbody>()->useGravity = false;
        chunk.SetActive(false);
        breaker->Chunks.push_back(&chunk);
      }
      ls::SceneObject& lid = crate->CreateChild("Lid");
      // Starts hidden although it is meant to show while the crate is whole: the component has to
      // switch it on at start, which the two-second test checks.
      lid.SetActive(false);
      breaker->HidingObjs.push_back(&lid);
      ls::SceneObject& pickup = s.CreateObject("TimePickup");
      pickup.SetActive(false);
      breaker->SpawnObject.push_back(&pickup);
      // The order of the names fixes the indices that Bump takes.
      for (const char* name : {"Ground", "Shell", "Barrel"}) {
        ls::SceneObject& o = s.CreateObject(name);
        o.tag = std::string(name) == "Ground" ? "Ground" : "Untagged";
        others.push_back(o.AddComponent<ls::Collider>());
      }
      // This component is what makes a touch by the shell cost health; the barrel goes without it
      // and counts by speed alone.
      others[1]->object()->AddComponent<BulletsDamage>();
    });
    Frames(1);
  }
  ls::Collision Bump(int other, float speed) {
    ls::Collision c;
    c.collider = others[size_t(other)];
    c.relativeVelocity = {0, 0, speed};
    return c;
  }
  // Copies keep the template's name. The template itself stays inactive, so the activeSelf test
  // leaves it out of the count.
  int Pickups() {
    int n = 0;
    engine->ForEachObject(
        [&](ls::SceneObject& o) { n += o.name == "TimePickup" && o.activeSelf(); });
    return n;
  }
  // A break switches the crate's collider off at once, while the crate object stays for about two
  // seconds more. This can therefore be asked only while the crate still exists.
  bool Broken() { return !crate->GetComponent<ls::Collider>()->enabled(); }

  ls::SceneObject* crate = nullptr;
  destruction* breaker = nullptr;
  std::vector<ls::Collider*> others;
};

// Shells wear health down: 100 - 2 * 34 = 32 holds, and a third gives -2 and breaks it. Speed
// breaks it without touching health, and the limit is strict: 5.0 holds, 5.01 breaks.
TEST_F(DestructionTest, WhatBreaksIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, float>> bumps;  // (other, relative speed)
    bool broken;
    int health;
  } cases[] = {
      {"two shells of 34", {{1, 0}, {1, 0}}, false, 32},
      {"three shells of 34", {{1, 0}, {1, 0}, {1, 0}}, true, -2},
      {"a body at exactly strength", {{2, 5.0f}}, false, 100},
      {"a body just faster", {{2, 5.01f}}, true, 100},
      {"the ground, hard", {{0, 9.0f}}, true, 100},
  };
  for (const Case& c : cases) {
    Build();
    for (auto [other, speed] : c.bumps) breaker->OnCollisionEnter(Bump(other, speed));
    EXPECT_EQ(Broken(), c.broken) << c.what;
    EXPECT_EQ(breaker->Health, c.health) << c.what;
  }
}

TEST_F(DestructionTest, LeftAloneItBreaksByItselfAfterTwoSeconds) {
  Build(/*auto_destroy=*/true);
  EXPECT_TRUE(crate->transform().Find("Lid")->object().activeSelf());
  // With the frame in Build this makes 118 frames, 1.97 s, just short of the two seconds. Four
  // more give 122 frames, 2.03 s.
  Frames(60 * 2 - 3);
  EXPECT_FALSE(Broken());
  Frames(4);
  EXPECT_TRUE(Broken());
}

TEST_F(DestructionTest, AfterTouchingTheGroundASlowBumpRemovesTheOtherBody) {
  Build();
  breaker->OnCollisionEnter(Bump(2, 1.0f));  // before the ground: nothing
  Frames(1);
  EXPECT_NE(engine->Find("Barrel"), nullptr);
  // Slow enough not to break the crate, but the touch is remembered and changes what the next slow
  // bump does.
  breaker->OnCollisionEnter(Bump(0, 1.0f));
  breaker->OnCollisionEnter(Bump(2, 1.0f));
  // Gives the removal a frame to take effect before the barrel is looked up by name.
  Frames(1);
  EXPECT_EQ(engine->Find("Barrel"), nullptr);
  EXPECT_FALSE(Broken());
}

TEST_F(DestructionTest, ABreakShowsTheChunksLeavesThePickupAndTheCrateGoesLater) {
  Build();
  breaker->Crushing();
  Frames(1);
  EXPECT_FALSE(crate->transform().Find("Lid")->object().activeSelf());
  EXPECT_FALSE(crate->GetComponent<ls::MeshShape>()->enabled());
  for (auto& chunk : breaker->Chunks) {
    EXPECT_TRUE(chunk->activeSelf());
    // Pushed back along its own −z and set spinning.
    EXPECT_LT(chunk->GetComponent<ls::Rigidbody>()->velocity.z, 0.0f);
  }
  // An ASSERT, because the pickup pointer found below is dereferenced and would be null without a
  // copy.
  ASSERT_EQ(Pickups(), 1);
  ls::SceneObject* pickup = nullptr;
  engine->ForEachObject([&](ls::SceneObject& o) {
    if (o.name == "TimePickup" && o.activeSelf()) pickup = &o;
  });
  EXPECT_EQ(pickup->transform().position(), glm::vec3(3, 0.5f, 4));
  // The pickup gets its body later: it has none one frame after the break, but has one by the end
  // of the test.
  EXPECT_EQ(pickup->GetComponent<ls::Rigidbody>(), nullptr);
  // No guard: a second break leaves a second pickup.
  breaker->Crushing();
  EXPECT_EQ(Pickups(), 2);
  // 122 frames, just over two seconds, counted from the second break.
  Frames(2 * 60 + 2);
  EXPECT_EQ(engine->Find("Crate"), nullptr);
  EXPECT_NE(pickup->GetComponent<ls::Rigidbody>(), nullptr);
}

}  // namespace
