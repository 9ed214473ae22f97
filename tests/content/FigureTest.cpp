// Enemies as posed figures: the AI drives the animator, the hit boxes are
// where the pose puts them, and a death is played out by the fallen body.
#include <gtest/gtest.h>

#include "content/prefabs/Enemy.h"
#include "engine/Physics.h"
#include "engine/physics/BulletPhysics.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/PlayerCharacter.h"
#include "tests/support/EngineFixture.h"

namespace {

class FigureTest : public ls::testing::EngineFixture {
 protected:
  FigureTest() { engine->SetPhysics(&physics); }
  ~FigureTest() override { engine.reset(); }

  // An enemy at the origin facing +z, and the player `distance` ahead of it.
  void Build(float distance) {
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& p = s.CreateObject("Player");
      p.tag = "Player";
      p.transform().localPosition = {0, 0, distance};
      auto* body = p.AddComponent<ls::Collider>();
      body->shape = ls::ColliderShape::Capsule;
      body->radius = 0.4f;
      body->height = 1.8f;
      body->center = {0, 0.9f, 0};
      player = p.AddComponent<fps::PlayerCharacter>();
      ls::SceneObject& group = s.CreateObject("Enemies");
      enemy = content::BuildEnemy(group, "Enemy 1", {0, 0, 0}, content::EnemyKind{"t", 100, 50});
    });
  }
  ls::SceneObject* HitAlong(glm::vec3 from, glm::vec3 direction) {
    ls::RaycastHit hit;
    if (!ls::Physics::Raycast(from, direction, 10.0f, &hit)) return nullptr;
    return hit.collider->object();
  }
  void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }

  ls::BulletPhysics physics;
  fps::PlayerCharacter* player = nullptr;
  content::Enemy enemy;
};

TEST_F(FigureTest, EnemyInRangeAimsAndEachShotPlaysTheShootClip) {
  Build(10.0f);
  ls::Animator* animator = enemy.figure.animator;
  int shoot_states = 0;
  std::string last;
  for (int i = 0; i < 6 * 60; ++i) {
    Frames(1);
    if (animator->stateName() != last && animator->stateName() == "Shoot") ++shoot_states;
    last = animator->stateName();
  }
  const int shots = enemy.object->GetComponent<fps::EnemyAI>()->shotsFired;
  EXPECT_GE(shots, 2);
  EXPECT_EQ(shoot_states, shots);
  EXPECT_LT(player->hitPoints, 100.0f);
  // Aiming, the rifle (along the hand's −y) points at the player.
  const glm::vec3 muzzle = enemy.figure.weapon->transform().TransformDirection({0, -1, 0});
  EXPECT_GT(glm::dot(glm::normalize(muzzle), glm::vec3(0, 0, 1)), 0.95f);
}

TEST_F(FigureTest, EnemyOutOfSightStandsAndOneFarAwayButInSightRuns) {
  Build(60.0f);  // beyond sight range
  Seconds(1);
  EXPECT_EQ(enemy.figure.animator->stateName(), "Idle");
  enemy.object->GetComponent<fps::EnemyAI>()->Alert();
  Seconds(1);
  EXPECT_EQ(enemy.figure.animator->stateName(), "Run");
}

TEST_F(FigureTest, HitBoxesFollowThePose) {
  Build(60.0f);
  Seconds(1);
  // Standing: a level shot at head height meets the head box.
  ls::SceneObject* struck = HitAlong({0, 1.66f, -3}, {0, 0, 1});
  ASSERT_TRUE(struck);
  EXPECT_EQ(struck->tag, "HitBox");
  // Laid down by its death clip (played here without dying), the same shot
  // goes over it, and the head box is found on the ground behind the hips.
  enemy.figure.animator->SetTrigger("dead");
  Seconds(1.5);
  EXPECT_EQ(HitAlong({0, 1.66f, -3}, {0, 0, 1}), nullptr);
  const glm::vec3 head = enemy.head->transform().TransformPoint({0, 0.12f, 0});
  EXPECT_LT(head.y, 0.4f);
  EXPECT_LT(head.z, -0.4f);
  struck = HitAlong(head + glm::vec3(0, 2, 0), {0, -1, 0});
  ASSERT_TRUE(struck);
  EXPECT_EQ(struck->tag, "HitBox");
}

TEST_F(FigureTest, DyingEnemyPlaysItsDeathAndShootsNoMore) {
  Build(10.0f);
  Seconds(3);
  ASSERT_GT(enemy.object->GetComponent<fps::EnemyAI>()->shotsFired, 0);
  enemy.health->ApplyDamage(40);
  Frames(1);
  EXPECT_EQ(enemy.figure.animator->stateName(), "Hit");
  enemy.health->ApplyDamage(100);
  Frames(1);
  ls::SceneObject* body = engine->Find("Fallen Enemy 1");
  ASSERT_TRUE(body);
  EXPECT_EQ(engine->Find("Enemies/Enemy 1"), nullptr);
  auto* animator = body->GetComponent<ls::Animator>();
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->stateName(), "Die");
  const float hit_points = player->hitPoints;
  Seconds(2);
  EXPECT_EQ(player->hitPoints, hit_points);
  // The body lies on the ground, and shots pass through it.
  EXPECT_LT(body->transform().Find("Hips/Torso/Head")->position().y, 0.4f);
  EXPECT_EQ(HitAlong({0, 0.3f, -3}, {0, 0, 1}), nullptr);
  Seconds(1.1);
  EXPECT_EQ(engine->Find("Fallen Enemy 1"), nullptr);
}

}  // namespace
