// The places built round the levels: the ground lies level wherever the
// level's data puts someone, and nothing the place adds stands in a line of
// fire between the player's start and an enemy.
#include <gtest/gtest.h>

#include "content/GameData.h"
#include "content/world/World.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/physics/BulletPhysics.h"
#include "tests/support/EngineFixture.h"

namespace {

class WorldTest : public ls::testing::EngineFixture {
 protected:
  WorldTest() {
    content::Load(content::DefaultDataFolder());
    engine->SetPhysics(&physics);
  }
  ~WorldTest() override { engine.reset(); }

  content::BuiltPlace Build(const content::DayLevel& level, const content::LevelPlace& place) {
    content::BuiltPlace built;
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& root = s.CreateObject("Level");
      for (const content::Block& b : level.scenery) {
        ls::SceneObject& block = root.CreateChild("Block");
        block.transform().localPosition = b.position;
        block.AddComponent<ls::Collider>()->size = b.size;
      }
      built = content::BuildPlace(s.CreateObject("Place"), place, content::world::LayoutOf(level));
    });
    Frames(1);
    return built;
  }
  ls::BulletPhysics physics;
};

TEST_F(WorldTest, TheFieldIsLevelAndItsLinesOfFireAreClear) {
  const content::GameData& data = content::Data();
  struct Mode {
    const char* name;
    const content::DayMission& mission;
    const std::vector<content::LevelPlace>& places;
  } modes[] = {{"rescue", data.rescue, data.places.rescue},
               {"campaign", data.campaign, data.places.campaign}};
  for (const Mode& mode : modes)
    for (size_t i = 0; i < mode.mission.levels.size(); ++i) {
      SCOPED_TRACE(std::string(mode.name) + " level " + std::to_string(i + 1));
      const content::DayLevel& level = mode.mission.levels[i];
      const content::BuiltPlace built = Build(level, mode.places[i]);
      EXPECT_GT(built.solids, 0) << "cover and trees block";
      size_t triangles = 0;
      for (int c = 0; c < built.scenery->transform().childCount(); ++c)
        triangles += built.scenery->transform()
                         .GetChild(c)
                         ->object()
                         .GetComponent<ls::MeshShape>()
                         ->mesh->triangleCount();
      EXPECT_GT(triangles, 1000u) << "buildings, cover and trees";
      std::vector<glm::vec3> standing = level.enemies;
      standing.push_back(level.playerStart);
      standing.push_back(level.goal);
      for (const glm::vec3& p : standing) {
        ls::RaycastHit hit;
        ASSERT_TRUE(ls::Physics::Raycast(p + glm::vec3(0, 0.5f, 0), {0, -1, 0}, 2.0f, &hit));
        EXPECT_EQ(hit.collider->object(), built.ground) << "ground under " << p.x << ", " << p.z;
        EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
      }
      const glm::vec3 eye = level.playerStart + glm::vec3(0, 1.7f, 0);
      for (const glm::vec3& enemy : level.enemies) {
        const glm::vec3 chest = enemy + glm::vec3(0, 1.0f, 0);
        ls::RaycastHit hit;
        if (!ls::Physics::Raycast(eye, glm::normalize(chest - eye), glm::distance(eye, chest),
                                  &hit))
          continue;
        EXPECT_EQ(hit.collider->object()->name, "Block")
            << "the shot at " << enemy.x << ", " << enemy.z << " meets "
            << hit.collider->object()->name << " of the place";
      }
    }
}

}  // namespace
