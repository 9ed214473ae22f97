// Hostages: the rescue latch, walking or running after the player, standing
// when caught up, and dying of the player's shots.
#include <gtest/gtest.h>

#include "content/prefabs/Hostage.h"
#include "tests/support/EngineFixture.h"

namespace {

class HostageTest : public ls::testing::EngineFixture {
 protected:
  // The hostage at the origin facing −z; the player `ahead` metres along +x.
  void Build(float ahead, float rescue_range = 5.0f) {
    LoadScene([&](ls::Scene& s) {
      player = &s.CreateObject("Player");
      player->tag = "Player";
      player->transform().localPosition = {ahead, 0, 0};
      content::HostageTuning tuning;
      tuning.walkDistance = 4.0f;
      tuning.followRange = 30.0f;
      tuning.rescueRange = rescue_range;
      tuning.getDamage = 50;
      hostage =
          content::BuildHostage(s.CreateObject("Level"), "Hostage 1", {{0, 0, 0}, 180.0f}, tuning);
    });
    Frames(1);
  }
  ls::NavMeshAgent* agent() { return hostage.object->GetComponent<ls::NavMeshAgent>(); }

  ls::SceneObject* player = nullptr;
  content::Hostage hostage;
};

TEST_F(HostageTest, RescueRangeWalkDistanceAndCatchingUp) {
  struct Case {
    float distance;
    bool rescued;
    Hostages::State state;
    float speed;  // -1: left as it was
    const char* clip;
  } cases[] = {
      {5.0f, false, Hostages::INJURED, -1, "Injured"},
      {4.99f, true, Hostages::CHASE, 4.0f, "Run"},
      {4.0f, true, Hostages::CHASE, 4.0f, "Run"},
      {3.99f, true, Hostages::CHASE, 1.5f, "Follow"},
      {2.01f, true, Hostages::CHASE, 1.5f, "Follow"},
      {2.0f, true, Hostages::IDLE, 0.0f, "Idle"},
  };
  for (const Case& c : cases) {
    Build(c.distance);
    Frames(60);
    Hostages& h = *hostage.hostages;
    EXPECT_EQ(h.rescue, c.rescued) << c.distance;
    EXPECT_EQ(h.state, c.state) << c.distance;
    if (c.speed >= 0) {
      EXPECT_FLOAT_EQ(agent()->speed, c.speed) << c.distance;
    }
    EXPECT_EQ(hostage.figure.animator->stateName(), c.clip) << c.distance;
  }
}

TEST_F(HostageTest, UnrescuedHostageStandsFacingThePlayerAndFollowsOnlyOnceRescued) {
  Build(10.0f, /*rescue_range=*/1.0f);
  Frames(30);
  EXPECT_EQ(hostage.figure.animator->stateName(), "Injured");
  player->transform().localPosition = {1.9f, 0, 0};
  Frames(1);
  Hostages& h = *hostage.hostages;
  EXPECT_EQ(h.state, Hostages::IDLE);
  EXPECT_FALSE(h.rescue);
  // It turned about the vertical axis to face the player, who is along +x.
  EXPECT_NEAR(hostage.object->transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(hostage.object->transform().forward().y, 0.0f, 1e-4f);
  // Still injured: it stays down.
  Frames(30);
  EXPECT_EQ(hostage.figure.animator->stateName(), "Injured");
  player->transform().localPosition = {10, 0, 0};
  Frames(5);
  EXPECT_EQ(h.state, Hostages::IDLE);
  player->transform().localPosition = {0.5f, 0, 0};
  Frames(1);
  EXPECT_TRUE(h.rescue);
  // Once rescued it follows from anywhere within FollowRange, and a player
  // beyond it leaves the hostage chasing as it was.
  player->transform().localPosition = {20, 0, 0};
  Frames(1);
  EXPECT_EQ(h.state, Hostages::CHASE);
  EXPECT_EQ(agent()->destination(), glm::vec3(20, 0, 0));
  player->transform().localPosition = {40, 0, 0};
  Frames(1);
  EXPECT_EQ(h.state, Hostages::CHASE);
  EXPECT_FLOAT_EQ(agent()->speed, 4.0f);
}

TEST_F(HostageTest, SecondHitKillsAndTheBodyGoesThreeSecondsLater) {
  Build(10.0f);
  hostage.hostages->GetHit();
  Frames(1);
  EXPECT_TRUE(hostage.healthBar->activeSelf());
  EXPECT_EQ(hostage.figure.animator->stateName(), "Injured");
  hostage.hostages->GetHit();
  Frames(1);
  EXPECT_EQ(hostage.figure.animator->stateName(), "Die");
  ls::Ref<ls::SceneObject> body = hostage.object;
  for (int i = 0; i < 60 * 3 - 10; ++i) Frames(1);
  EXPECT_TRUE(body);
  Frames(12);
  EXPECT_FALSE(body);
}

}  // namespace
