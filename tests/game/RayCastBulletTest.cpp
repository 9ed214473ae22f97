// The look-ahead bullet: its log of what lies ahead, the hit that switches
// its cameras, the strike that ends it without a report, and its lifetime.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/physics/BulletPhysics.h"
#include "game/controls/BulletSlowMotionByRayCast.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/Weapon.h"
#include "tests/support/EngineFixture.h"

namespace {

class RayCastBulletTest : public ls::testing::EngineFixture {
 protected:
  RayCastBulletTest() { engine->SetPhysics(&physics); }
  ~RayCastBulletTest() override { engine.reset(); }

  // A weapon looking along +z, a bullet at the origin, and a target 10 m on.
  void Build(const char* tag, int layer, float life = 5.0f) {
    LoadScene([&](ls::Scene& s) {
      s.CreateObject("Gun").AddComponent<fps::Weapon>();
      ls::SceneObject& target = s.CreateObject("Target");
      target.tag = tag;
      target.layer = layer;
      target.transform().localPosition = {0, 0, 10};
      target.AddComponent<ls::Collider>()->size = {2, 2, 0.5f};
      health = target.AddComponent<fps::EnemyHealth>();
      ls::SceneObject& o = s.CreateObject("Bullet");
      auto* body = o.AddComponent<ls::Rigidbody>();
      body->mass = 20.0f;  // the push makes 10 m/s of it
      body->useGravity = false;
      auto* ball = o.AddComponent<ls::Collider>();
      ball->shape = ls::ColliderShape::Sphere;
      ball->radius = 0.05f;
      bullet = o.AddComponent<BulletSlowMotionByRayCast>();
      bullet->BulletLife = life;
      bullet->cam = o.CreateChild("Flight").AddComponent<ls::Camera>();
      ls::SceneObject& impact = s.CreateObject("Impact");
      bullet->cam1 = impact.AddComponent<ls::Camera>();
      impact.SetActive(false);
    });
    mark = ls::Log::LineCount();
  }
  int Logged(const std::string& start) {
    int n = 0;
    for (const auto& line : ls::Log::LinesSince(mark)) n += line.rfind(start, 0) == 0;
    return n;
  }

  ls::BulletPhysics physics;
  BulletSlowMotionByRayCast* bullet = nullptr;
  fps::EnemyHealth* health = nullptr;
  size_t mark = 0;
};

TEST_F(RayCastBulletTest, AHeadAheadIsLoggedThenHitAndTheCamerasSwitch) {
  Build("HitBox", 0);
  health->hitPoints = 1000.0f;  // enough to live through the strike and be read after it
  ls::Ref<ls::SceneObject> flying = bullet->object();
  Frames(30);  // half a second: 5 m on
  EXPECT_GT(Logged("Bullet Distance:Target|"), 10);
  EXPECT_EQ(Logged("Bullet Hit "), 0);
  EXPECT_FALSE(engine->Find("Impact")->activeSelf());
  Frames(60);
  // Within two steps of it, the test holds; then it strikes.
  EXPECT_GE(Logged("Bullet Hit Target"), 1);
  EXPECT_LE(Logged("Bullet Hit Target"), 3);
  EXPECT_TRUE(engine->Find("Impact")->activeSelf());
  EXPECT_FALSE(engine->Find("Bullet/Flight")->activeSelf());
  EXPECT_TRUE(flying->GetComponent<ls::Rigidbody>()->isKinematic);
  EXPECT_EQ(health->hitPoints, 1000.0f - 4 * 50.0f);  // the weapon's head-shot damage landed
  Frames(60 * 3);
  EXPECT_FALSE(flying);
}

TEST_F(RayCastBulletTest, AnythingElseEndsItWithoutAReport) {
  struct Case {
    const char* tag;
    int layer;
    bool reported;
  } cases[] = {{"Flesh", 0, false}, {"Untagged", 11, false}, {"Untagged", 13, true}};
  for (const Case& c : cases) {
    Build(c.tag, c.layer);
    health->hitPoints = 1000.0f;  // a hit must not kill it: it is read afterwards
    ls::Ref<ls::SceneObject> flying = bullet->object();
    Frames(90);
    EXPECT_EQ(health->hitPoints < 1000.0f, c.reported) << c.tag << " " << c.layer;
    EXPECT_EQ(bool(flying), c.reported) << c.tag << " " << c.layer;
  }
}

TEST_F(RayCastBulletTest, ItGoesAtTheEndOfItsLife) {
  Build("HitBox", 0, /*life=*/0.3f);
  ls::Ref<ls::SceneObject> flying = bullet->object();
  Frames(17);
  EXPECT_TRUE(flying);
  Frames(3);
  EXPECT_FALSE(flying);
}

}  // namespace
