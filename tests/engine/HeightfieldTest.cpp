// Ground from a height grid: rays land on its surface where the grid says,
// wherever the grid and its object stand, a broken grid is no ground, and
// the navigation surface built on it carries an agent over its slopes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/nav/RecastNavigation.h"
#include "engine/physics/BulletPhysics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Heights.h"

namespace {

using ls::testing::Heights;

// A hill 6 m high in the middle of a 60 m square, and a gentle tilt.
float Hill(float x, float z) {
  return 6.0f * std::exp(-(x * x + z * z) / 200.0f) + 0.05f * x + 1.0f;
}

class HeightfieldTest : public ls::testing::EngineFixture {
 protected:
  HeightfieldTest() {
    engine->SetPhysics(&physics);
    engine->SetNavigation(&navigation);
  }
  ~HeightfieldTest() override { engine.reset(); }

  ls::Collider* Ground(std::shared_ptr<ls::HeightGrid> grid, glm::vec3 at = glm::vec3(0.0f)) {
    ls::Collider* collider = nullptr;
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& ground = s.CreateObject("Ground");
      ground.transform().localPosition = at;
      collider = ground.AddComponent<ls::Collider>();
      collider->shape = ls::ColliderShape::Heightfield;
      collider->heights = std::move(grid);
      surface = ground.AddComponent<ls::NavMeshSurface>();
    });
    Frames(1);
    return collider;
  }
  float DownAt(float x, float z) {
    ls::RaycastHit hit;
    if (!ls::Physics::Raycast({x, 100, z}, {0, -1, 0}, 200, &hit)) return NAN;
    return hit.point.y;
  }

  ls::BulletPhysics physics;
  ls::RecastNavigation navigation;
  ls::NavMeshSurface* surface = nullptr;
};

TEST_F(HeightfieldTest, RaysLandOnTheGroundWhereTheGridSays) {
  struct Case {
    const char* what;
    glm::vec2 origin;
    glm::vec3 placed;  // the ground object's position
  } cases[] = {
      {"centred on its object", {-30, -30}, {0, 0, 0}},
      {"off to one side", {-10, -50}, {0, 0, 0}},
      {"its object moved and raised", {-30, -30}, {40, 3, -20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto grid = Heights(c.origin, 31, 31, 2.0f, Hill);
    Ground(grid, c.placed);
    // Points across the grid, between its corners and at its far edge.
    for (glm::vec2 offset : {glm::vec2(30, 30), glm::vec2(35.3f, 22.9f), glm::vec2(17.5f, 39.0f),
                             glm::vec2(1.0f, 59.0f)}) {
      const glm::vec2 p = c.origin + offset;
      const float expected = grid->At(p.x, p.y) + c.placed.y;
      EXPECT_NEAR(DownAt(p.x + c.placed.x, p.y + c.placed.z), expected, 0.02f)
          << "at " << p.x << ", " << p.y;
    }
  }
}

TEST_F(HeightfieldTest, AGridShortOfHeightsIsNoGround) {
  auto grid = Heights({-30, -30}, 31, 31, 2.0f, Hill);
  grid->heights.pop_back();
  Ground(grid);
  EXPECT_TRUE(std::isnan(DownAt(0, 0)));
  surface->BuildNavMesh();
  EXPECT_FALSE(surface->built);
}

TEST_F(HeightfieldTest, AnAgentWalksOverTheHillOnTheGround) {
  // A gentle hill: 3 m over a 20 m slope, well within what an agent climbs.
  auto grid = Heights({-30, -30}, 31, 31, 2.0f,
                      [](float x, float z) { return 3.0f * std::exp(-(x * x + z * z) / 150.0f); });
  Ground(grid);
  surface->BuildNavMesh();
  ASSERT_TRUE(surface->built);
  ls::SceneObject& walker = scene().CreateObject("Walker");
  walker.transform().localPosition = {0, grid->At(0, -20), -20};
  auto* agent = walker.AddComponent<ls::NavMeshAgent>();
  agent->speed = 4.0f;
  agent->SetDestination({0, grid->At(0, 20), 20});
  float highest = -1.0f;
  for (int f = 0; f < 60 * 14; ++f) {
    Frames(1);
    const glm::vec3 at = walker.transform().position();
    EXPECT_NEAR(at.y, grid->At(at.x, at.z), 0.5f) << "its feet keep to the ground at z " << at.z;
    highest = std::max(highest, at.y);
  }
  EXPECT_NEAR(walker.transform().position().z, 20.0f, 0.7f) << "it got there";
  EXPECT_GT(highest, 2.0f) << "over the top of the hill";
}

}  // namespace
