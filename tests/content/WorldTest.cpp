// The places built round the levels: the ground lies level wherever the
// level's data puts someone, and nothing the place adds stands in a line of
// fire between the player's start and an enemy. A building to go into is
// open at its doorway only, and its roof is there to stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/GameData.h"
#include "content/world/Buildings.h"
#include "content/world/World.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/physics/BulletPhysics.h"
#include "tests/support/EngineFixture.h"

namespace {

// Whether p is on or in one of the level's enterable buildings, which block
// as their blocks would.
bool InEnterableBlock(const content::DayLevel& level, glm::vec3 p) {
  for (const content::Block& b : level.scenery)
    if (b.enterable &&
        glm::all(glm::lessThanEqual(glm::abs(p - b.position), b.size * 0.5f + glm::vec3(0.05f))))
      return true;
  return false;
}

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
        if (b.enterable) continue;  // its walls are the place's, as in a level root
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
      // Far off, the pieces leave out what is too thin to show, each
      // stand-in lighter than the last.
      size_t triangles = 0, farthest = 0;
      for (int c = 0; c < built.scenery->transform().childCount(); ++c) {
        const auto* shape =
            built.scenery->transform().GetChild(c)->object().GetComponent<ls::MeshShape>();
        size_t shown = shape->mesh->triangleCount();
        triangles += shown;
        float from = 0.0f;
        for (const ls::MeshShape::Coarser& stand_in : shape->coarser) {
          EXPECT_GT(stand_in.from, from);
          EXPECT_LT(stand_in.mesh->triangleCount(), shown);
          from = stand_in.from, shown = stand_in.mesh->triangleCount();
        }
        farthest += shown;
      }
      EXPECT_GT(triangles, 1000u) << "buildings, cover and trees";
      EXPECT_LT(farthest * 10, triangles * 8) << "a fifth and more is too thin to show far off";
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
                                  &hit) ||
            InEnterableBlock(level, hit.point))
          continue;
        EXPECT_EQ(hit.collider->object()->name, "Block")
            << "the shot at " << enemy.x << ", " << enemy.z << " meets "
            << hit.collider->object()->name << " of the place";
      }
    }
}

// At the sizes the data allows and with its door on each face: the doorway
// lets a shot in where the wall beside it stops one, the floor and the roof
// are stood on, the stair shows through an opening in the roof, and it all
// costs a few hundred triangles more than a closed building.
TEST_F(WorldTest, AnEnterableBuildingIsOpenAtItsDoorwayAndStoodOnAtItsRoof) {
  const glm::vec3 sizes[] = {{7, 3, 7}, {7, 15, 7}, {8, 12, 8}, {12, 6, 9}};
  const glm::vec3 facings[] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0.2f}, {-1, 0, -0.3f}};
  for (const glm::vec3& size : sizes)
    for (const glm::vec3& facing : facings) {
      SCOPED_TRACE("size " + std::to_string(size.x) + " x " + std::to_string(size.y) + " x " +
                   std::to_string(size.z) + ", door towards " + std::to_string(facing.x) + ", " +
                   std::to_string(facing.z));
      content::Block block{{0, size.y * 0.5f, 0}, size};
      content::world::Scenery closed, open;
      content::world::AddBuilding(closed, block, content::PlaceKind::CityBlock, 7, facing);
      block.enterable = true;
      content::world::AddBuilding(open, block, content::PlaceKind::CityBlock, 7, facing);
      EXPECT_LE(open.mesh.triangleCount(), closed.mesh.triangleCount() + 600);
      LoadScene([&](ls::Scene& s) {
        ls::SceneObject& solids = s.CreateObject("Solids");
        for (const content::world::SolidBox& box : open.solids) {
          auto* collider = solids.AddComponent<ls::Collider>();
          collider->center = box.center;
          collider->size = box.size;
        }
      });
      Frames(1);
      const glm::vec3 out = std::fabs(facing.x) > std::fabs(facing.z)
                                ? glm::vec3(facing.x > 0 ? 1 : -1, 0, 0)
                                : glm::vec3(0, 0, facing.z > 0 ? 1 : -1);
      const glm::vec3 along(out.z, 0, -out.x);
      const float half_depth = std::fabs(out.x) > 0.5f ? size.x * 0.5f : size.z * 0.5f;
      const float half_width = std::fabs(out.x) > 0.5f ? size.z * 0.5f : size.x * 0.5f;
      const glm::vec3 door = out * (half_depth + 3.0f) + glm::vec3(0, 1.2f, 0);
      ls::RaycastHit hit;
      ASSERT_TRUE(ls::Physics::Raycast(door, -out, 50.0f, &hit));
      EXPECT_GT(hit.distance, 3.5f) << "the doorway lets the shot in";
      ASSERT_TRUE(ls::Physics::Raycast(door + along * (half_width - 0.6f), -out, 50.0f, &hit));
      EXPECT_NEAR(hit.distance, 3.0f, 0.01f) << "the wall beside it stops it";
      ASSERT_TRUE(ls::Physics::Raycast({0, 1.0f, 0}, {0, -1, 0}, 2.0f, &hit));
      EXPECT_NEAR(hit.point.y, 0.02f, 0.01f) << "the floor";
      ASSERT_TRUE(ls::Physics::Raycast({0, size.y + 5.0f, 0}, {0, -1, 0}, 10.0f, &hit));
      EXPECT_NEAR(hit.point.y, size.y + 0.24f, 0.01f) << "the roof";
      // Looking down over the roof, one spot shows the stair's top steps.
      float step = size.y;
      for (float x = -half_width; x < half_width; x += 0.25f)
        for (float z = -half_depth; z < half_depth; z += 0.25f)
          if (ls::Physics::Raycast({x, size.y + 5.0f, z}, {0, -1, 0}, 30.0f, &hit))
            step = std::min(step, hit.point.y);
      EXPECT_LT(step, size.y - 0.1f) << "an opening over the stair";
      EXPECT_GT(step, size.y - 2.5f) << "the stair's top steps under it";
    }
}

}  // namespace
