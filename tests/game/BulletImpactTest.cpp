// What a bullet of bullet time leaves where it touches a body, and its
// camera's animation stopping on impact.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "game/actors/ZombieDied.h"
#include "game/controls/BulletSlowMotion.h"
#include "tests/support/EngineFixture.h"

namespace {

class BulletImpactTest : public ls::testing::EngineFixture {
 protected:
  void Build(bool with_effect) {
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& o = s.CreateObject("Bullet");
      o.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
      bullet = o.AddComponent<BulletSlowMotion>();
      bullet->TimeForDestroy = 100.0f;
      ls::SceneObject& view = o.CreateChild("Cam");
      bullet->cam = view.AddComponent<ls::Camera>();
      camAnimation = view.AddComponent<ls::Animator>();
      if (with_effect) {
        ls::SceneObject& fx = s.CreateObject("Splash");
        fx.SetActive(false);
        bullet->DecayFX = &fx;
      }
      s.CreateObject("KillRewards").AddComponent<ZombieDied>();
      for (const char* tag : {"Flesh", "HitBox", "Untagged"}) {
        ls::SceneObject& body = s.CreateObject(std::string("Body ") + tag);
        body.tag = tag;
        colliders.push_back(body.AddComponent<ls::Collider>());
      }
    });
    Frames(1);
  }
  ls::Collision Touch(int body, glm::vec3 at) {
    ls::Collision c;
    c.collider = colliders[size_t(body)];
    c.contacts.push_back({at, {0, 0, -1}});
    return c;
  }
  std::vector<ls::SceneObject*> Effects() {
    std::vector<ls::SceneObject*> found;
    engine->ForEachObject([&](ls::SceneObject& o) {
      if (o.name == "Splash" && o.activeSelf()) found.push_back(&o);
    });
    return found;
  }

  BulletSlowMotion* bullet = nullptr;
  ls::Animator* camAnimation = nullptr;
  std::vector<ls::Collider*> colliders;
};

TEST_F(BulletImpactTest, FleshLeavesOneEffectHeadsAlwaysDoAndItGoesAfterFiveSeconds) {
  Build(true);
  bullet->OnCollisionEnter(Touch(2, {0, 1, 0}));  // neither head nor body
  bullet->OnCollisionEnter(Touch(0, {1, 2, 3}));
  bullet->OnCollisionEnter(Touch(0, {4, 5, 6}));  // a second body touch makes nothing
  Frames(1);
  auto made = Effects();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->transform().position(), glm::vec3(1, 2, 3));
  // Its forward runs along the bullet's flight (+x here), tipped down.
  const glm::vec3 forward = made[0]->transform().forward();
  EXPECT_NEAR(forward.x, 2.0f / std::sqrt(5.0f), 1e-4f);
  EXPECT_NEAR(forward.y, -1.0f / std::sqrt(5.0f), 1e-4f);
  bullet->OnCollisionEnter(Touch(1, {7, 8, 9}));
  Frames(1);
  EXPECT_EQ(Effects().size(), 2u);
  Frames(5 * 60 - 4);
  EXPECT_EQ(Effects().size(), 2u);
  Frames(4);
  EXPECT_EQ(Effects().size(), 0u);
  // The body's touch used up the head-shot bonus.
  bullet->OnTriggerEnter(*colliders[1]);
  EXPECT_EQ(ls::PrefStore::GetInt("HeadShots"), 0);
}

TEST_F(BulletImpactTest, WithoutAnEffectNothingIsMadeAndTheHeadShotBonusStaysDue) {
  Build(false);
  bullet->OnCollisionEnter(Touch(0, {1, 2, 3}));
  Frames(1);
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(engine->FindFirstOfClass("BulletSlowMotion"), bullet);
  // A head then still pays: the bonus was not used up by the body touch.
  bullet->OnTriggerEnter(*colliders[1]);
  EXPECT_EQ(ls::PrefStore::GetInt("HeadShots"), 1);
  // The impact stops the camera's own animation.
  EXPECT_FALSE(camAnimation->enabled());
}

}  // namespace
