// Navigation on Recast/Detour: the surface from static colliders, agents
// walking it around an obstacle, stopping, and pausing when switched off.
#include <gtest/gtest.h>

#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/nav/RecastNavigation.h"
#include "tests/support/EngineFixture.h"

namespace {

class NavigationTest : public ls::testing::EngineFixture {
 protected:
  NavigationTest() { engine->SetNavigation(&navigation); }
  ~NavigationTest() override { engine.reset(); }

  void Build(bool with_wall) {
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& ground = s.CreateObject("Ground");
      ground.transform().localPosition = {0, -0.5f, 0};
      ground.AddComponent<ls::Collider>()->size = {40, 1, 40};
      if (with_wall) {
        ls::SceneObject& wall = s.CreateObject("Wall");
        wall.transform().localPosition = {0, 1, 0};
        wall.AddComponent<ls::Collider>()->size = {20, 2, 1};
      }
      surface = ground.AddComponent<ls::NavMeshSurface>();
      ls::SceneObject& walker = s.CreateObject("Walker");
      walker.transform().localPosition = {0, 0, -5};
      agent = walker.AddComponent<ls::NavMeshAgent>();
      agent->speed = 4.0f;
    });
    surface->BuildNavMesh();
  }

  ls::RecastNavigation navigation;
  ls::NavMeshSurface* surface = nullptr;
  ls::NavMeshAgent* agent = nullptr;
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallToItsDestinationAndStops) {
  Build(true);
  ASSERT_TRUE(surface->built);
  agent->SetDestination({0, 0, 5});
  Frames(2);
  EXPECT_GT(agent->remainingDistance, 10.0f)
      << "the way round the wall is longer than the 10 m straight line";
  Frames(60 * 10);
  const glm::vec3 at = agent->transform().position();
  EXPECT_NEAR(at.x, 0.0f, 0.6f);
  EXPECT_NEAR(at.z, 5.0f, 0.6f);
  EXPECT_FALSE(agent->hasDestination()) << "it stops within its stopping distance";
}

TEST_F(NavigationTest, AnAgentOfASwitchedOffObjectWaitsWhereItIs) {
  Build(false);
  agent->SetDestination({0, 0, 15});
  Frames(30);
  const glm::vec3 paused_at = agent->transform().position();
  EXPECT_GT(paused_at.z, -4.0f);
  agent->object()->SetActive(false);
  Frames(60);
  EXPECT_EQ(agent->transform().position(), paused_at);
  agent->object()->SetActive(true);
  Frames(60 * 6);
  EXPECT_NEAR(agent->transform().position().z, 15.0f, 0.6f);
}

TEST_F(NavigationTest, NoStaticCollidersMeansNoSurface) {
  LoadScene([&](ls::Scene& s) {
    surface = s.CreateObject("Nothing").AddComponent<ls::NavMeshSurface>();
  });
  surface->BuildNavMesh();
  EXPECT_FALSE(surface->built);
  EXPECT_EQ(ls::Log::Lines().back(), "Navigation: no static colliders to build a surface from");
}

}  // namespace
