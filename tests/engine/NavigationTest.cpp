// Navigation on Recast/Detour: the surface from static colliders, agents
// walking it around an obstacle, stopping, and pausing when switched off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"
#include "engine/nav/RecastNavigation.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/PlayerCharacter.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs the Recast/Detour navigation inside a real engine: box colliders make a level, BuildNavMesh
// turns them into a surface, and agents walk it as frames pass. Build loads the scene first and
// makes the surface afterwards, leaving the surface and agent pointers for the test to use. The
// crowd tests reuse this base with larger fields, to check how agents join, leave and outgrow the
// crowd. The cache tests name a folder before building, so that a later build of the same geometry
// can read its surface back from disk.
class NavigationTest : public ls::testing::EngineFixture {
 protected:
  NavigationTest() { engine->SetNavigation(&navigation); }
  // This fixture's members are destroyed before those of its base, so the engine, which holds a
  // pointer to `navigation`, has to go first.
  ~NavigationTest() override { engine.reset(); }

  void Build(bool with_wall) {
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& ground = s.CreateObject("Ground");
      // The box is 1 m thick and centred half a metre down, which puts the walkable top at y = 0.
      ground.transform().localPosition = {0, -0.5f, 0};
      ground.AddComponent<ls::Collider>()->size = {40, 1, 40};
      // The wall spans x from -10 to 10 on ground that reaches from -20 to 20, so it blocks the
      // straight way and leaves room to pass at either end.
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
  // Both point into the scene that Build loaded last and are set anew by each call.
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
  // Passing an end of the wall takes about 23 m or a little more, and ten seconds at 4 m/s allow
  // 40 m.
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
  // The agent began at z = -5, so this shows it had set off before it was switched off.
  EXPECT_GT(paused_at.z, -4.0f);
  agent->object()->SetActive(false);
  Frames(60);
  // The comparison is exact: a switched-off agent may not drift at all in a second.
  EXPECT_EQ(agent->transform().position(), paused_at);
  agent->object()->SetActive(true);
  // No destination is given again. About 18 m are left, and six seconds at 4 m/s cover 24 m.
  Frames(60 * 6);
  EXPECT_NEAR(agent->transform().position().z, 15.0f, 0.6f);
}

TEST_F(NavigationTest, NoStaticCollidersMeansNoSurface) {
  LoadScene([&](ls::Scene& s) {
    surface = s.CreateObject("Nothing").AddComponent<ls::NavMeshSurface>();
  });
  surface->BuildNavMesh();
  // A level without colliders is an ordinary outcome: the flag stays false and the reason goes to
  // the log.
  EXPECT_FALSE(surface->built);
  EXPECT_EQ(ls::Log::Lines().back(), "Navigation: no static colliders to build a surface from");
}

TEST_F(NavigationTest, AnAgentPutToSleepStandsAndWalksOnWhenWoken) {
  Build(false);
  agent->SetDestination({0, 0, 15});
  Frames(30);
  // Unlike the test above, the object stays active here and just the agent sleeps.
  agent->SetAwake(false);
  Frames(1);
  const glm::vec3 asleep_at = agent->transform().position();
  EXPECT_FALSE(agent->onSurface) << "a sleeping agent holds no place in the crowd";
  EXPECT_EQ(navigation.agentsInCrowd(), 0);
  Frames(60);
  EXPECT_EQ(agent->transform().position(), asleep_at);
  agent->SetAwake(true);
  Frames(60 * 6);
  EXPECT_TRUE(agent->onSurface);
  EXPECT_NEAR(agent->transform().position().z, 15.0f, 0.6f) << "it kept its destination";
}

// A level larger than one tile, with more agents than the crowd first
// holds: enemies in rows, chasing the player at the far end.
class NavigationCrowdTest : public NavigationTest {
 protected:
  // Fills a 200 m field with rows of twenty enemies facing a player far beyond them, then builds
  // the surface. walkers_ keeps the agents in the order they were made, so an index also tells the
  // row.
  void BuildField(int enemies) {
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& ground = s.CreateObject("Ground");
      ground.transform().localPosition = {0, -0.5f, 0};
      ground.AddComponent<ls::Collider>()->size = {200, 1, 200};
      surface = ground.AddComponent<ls::NavMeshSurface>();
      ls::SceneObject& player = s.CreateObject("Player");
      player.tag = "Player";
      player.transform().localPosition = kPlayerAt;
      // Enough hit points to outlast the shooting, so the chase keeps its target for the whole
      // test.
      player.AddComponent<fps::PlayerCharacter>()->hitPoints = 1e9f;
      for (int i = 0; i < enemies; ++i) {
        ls::SceneObject& enemy = s.CreateObject("Enemy");
        // Enemies stand 3 m apart, with x running from -28.5 to 28.5, and each further row is 3 m
        // farther back. Enemy 45, for example, is sixth in the third row, at x = -13.5 and z =
        // -26.
        enemy.transform().localPosition = {float(i % 20) * 3 - 28.5f, 0, -20 - float(i / 20) * 3};
        walkers_.push_back(enemy.AddComponent<ls::NavMeshAgent>());
        // The farthest of 300 enemies starts about 125 m from the player, so all of them see it
        // from the first frame.
        enemy.AddComponent<fps::EnemyAI>()->sightRange = 1000.0f;
      }
    });
    surface->BuildNavMesh();
  }
  static constexpr glm::vec3 kPlayerAt{0, 0, 60};
  std::vector<ls::NavMeshAgent*> walkers_;
};

TEST_F(NavigationCrowdTest, ThreeHundredEnemiesAllChaseThePlayerAcrossTiles) {
  BuildField(300);
  ASSERT_TRUE(surface->built);
  EXPECT_GT(navigation.tileCount(), 1);
  std::vector<float> start;
  for (ls::NavMeshAgent* a : walkers_)
    start.push_back(glm::length(a->transform().position() - kPlayerAt));
  Frames(60 * 5);
  EXPECT_EQ(navigation.agentsInCrowd(), 300);
  EXPECT_GE(navigation.crowdCapacity(), 300);
  int closer = 0;
  // An enemy counts if it has a place on the surface and has come more than 3 m closer in five
  // seconds; one standing still fails.
  for (size_t i = 0; i < walkers_.size(); ++i)
    if (walkers_[i]->onSurface &&
        glm::length(walkers_[i]->transform().position() - kPlayerAt) < start[i] - 3.0f)
      ++closer;
  EXPECT_EQ(closer, 300) << "every enemy runs at the player, none stands outside the crowd";
  // The front row gets within shooting range over the tiles between.
  Frames(60 * 10);
  // Walker 10 is in the front row and began about 80 m away, so it has covered some 59 m by now.
  EXPECT_LT(glm::length(walkers_[10]->transform().position() - kPlayerAt), 21.0f);
}

TEST_F(NavigationCrowdTest, AgentsMadeAfterTheSurfaceJoinPastItsFirstSizeAndDestroyedOnesLeave) {
  BuildField(2);
  Frames(1);
  EXPECT_EQ(navigation.agentsInCrowd(), 2);
  const int first_capacity = navigation.crowdCapacity();
  // Stops the chase code, while the agents themselves stay in the crowd and still count below.
  for (ls::NavMeshAgent* a : walkers_) a->object()->GetComponent<fps::EnemyAI>()->SetEnabled(false);
  std::vector<ls::NavMeshAgent*> late;
  // Four more than the crowd's first capacity, so it has to grow while it is in use.
  for (int i = 0; i < first_capacity + 4; ++i) {
    ls::SceneObject& o = scene().CreateObject("Late");
    o.transform().localPosition = {float(i) * 2 - 30, 0, -60};
    late.push_back(o.AddComponent<ls::NavMeshAgent>());
    late.back()->SetDestination({float(i) * 2 - 30, 0, -40});
  }
  engine->DestroyImmediate(walkers_[0]->object());
  Frames(60 * 8);
  // The late agents number the first capacity plus 4; the two originals less the destroyed one add
  // 1, which gives plus 5.
  EXPECT_EQ(navigation.agentsInCrowd(), first_capacity + 5);
  EXPECT_GT(navigation.crowdCapacity(), first_capacity);
  for (ls::NavMeshAgent* a : late) EXPECT_NEAR(a->transform().position().z, -40.0f, 0.6f);
}

// Agents enroll as they are switched on and leave as they go, without a
// frame passing; the crowd is made large enough for every agent of the
// scene, those switched off at the time included.
TEST_F(NavigationCrowdTest, TheCrowdIsSizedFromTheSceneAndAgentsComeAndGoAtOnce) {
  ls::SceneObject* reserve = nullptr;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& ground = s.CreateObject("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<ls::Collider>()->size = {100, 1, 100};
    surface = ground.AddComponent<ls::NavMeshSurface>();
    for (int i = 0; i < 20; ++i) {
      ls::SceneObject& o = s.CreateObject("Walker");
      o.transform().localPosition = {float(i) * 2 - 20, 0, -30};
      walkers_.push_back(o.AddComponent<ls::NavMeshAgent>());
    }
    reserve = &s.CreateObject("Reserve");
    for (int i = 0; i < 30; ++i) {
      ls::SceneObject& o = reserve->CreateChild("Late");
      o.transform().localPosition = {float(i) * 2 - 30, 0, 30};
      o.AddComponent<ls::NavMeshAgent>();
    }
    // Turning the parent off keeps its thirty agents out of the crowd, though they are still part
    // of the scene when the surface is built.
    reserve->SetActive(false);
  });
  surface->BuildNavMesh();
  EXPECT_EQ(navigation.agentsInCrowd(), 20) << "the agents on when it was built walk at once";
  // Twenty walking agents and thirty waiting ones: the size comes from the scene, not from those
  // enrolled.
  EXPECT_EQ(navigation.crowdCapacity(), 50);
  reserve->SetActive(true);
  EXPECT_EQ(navigation.agentsInCrowd(), 50);
  EXPECT_EQ(navigation.crowdCapacity(), 50) << "room was made for them: the crowd did not grow";
  // Three ways out of the crowd: the component disabled, the object switched off, the object
  // destroyed. Each takes effect without a frame, so 50 becomes 47.
  walkers_[0]->SetEnabled(false);
  walkers_[1]->object()->SetActive(false);
  engine->DestroyImmediate(walkers_[2]->object());
  EXPECT_EQ(navigation.agentsInCrowd(), 47);
  EXPECT_FALSE(walkers_[0]->onSurface);
  walkers_[0]->SetEnabled(true);
  EXPECT_TRUE(walkers_[0]->onSurface);
  // The ones left still walk where they are sent.
  walkers_[0]->SetDestination({-20, 0, -10});
  // Walker 3 was made right after the three that left, so its walk shows that their going did not
  // disturb its own place.
  walkers_[3]->SetDestination({-14, 0, -10});
  Frames(60 * 8);
  EXPECT_NEAR(walkers_[0]->transform().position().z, -10.0f, 0.6f);
  EXPECT_NEAR(walkers_[3]->transform().position().z, -10.0f, 0.6f);
  EXPECT_EQ(walkers_[1]->transform().position().z, -30.0f) << "switched off, it stays";
}

// The surface kept on disk under a hash of its level.
class NavigationCacheTest : public NavigationTest {
 protected:
  // The process id and the test's name keep tests that run side by side out of each other's
  // folders, and anything left from an earlier run is cleared first.
  NavigationCacheTest() {
    folder = std::filesystem::temp_directory_path() /
             ("longshot-navcache-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    navigation.SetCacheDirectory(folder);
  }
  ~NavigationCacheTest() override { std::filesystem::remove_all(folder); }

  // The agent still finds its way round the wall.
  void ExpectAWayRoundTheWall() {
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(surface->built);
    agent->SetDestination({0, 0, 5});
    Frames(2);
    // Without the wall the way would be at most 10 m, so a longer one shows that the surface in
    // use contains it. Two frames move the agent about 0.13 m, so repeated calls still start well
    // in front of the wall.
    EXPECT_GT(agent->remainingDistance, 10.0f);
  }
  std::filesystem::path folder;
};

TEST_F(NavigationCacheTest, ASecondBuildOfTheSameLevelReadsTheCache) {
  Build(true);
  EXPECT_FALSE(navigation.loadedFromCache());
  ASSERT_TRUE(std::filesystem::exists(navigation.cacheFile()));
  const std::filesystem::path with_wall = navigation.cacheFile();
  surface->BuildNavMesh();
  EXPECT_TRUE(navigation.loadedFromCache());
  ExpectAWayRoundTheWall();
  // Other geometry, another file.
  engine->Find("Wall")->transform().localPosition.x = 30;
  // The wall now lies past the ground's edge at x = 20. The changed geometry gives another hash,
  // and so another file beside the first.
  surface->BuildNavMesh();
  EXPECT_FALSE(navigation.loadedFromCache());
  EXPECT_NE(navigation.cacheFile(), with_wall);
}

TEST_F(NavigationCacheTest, ADamagedCacheFileIsBuiltAfreshAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  // Captured by reference: it is still empty when the table is made and is filled before the loop
  // runs the case that uses it.
  std::string other_level;
  const Case cases[] = {
      {"truncated", [](std::string& b) { b.resize(b.size() / 2); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"one byte flipped in a tile", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
      {"header flipped", [](std::string& b) { b[0] ^= 0x01; }},
      {"another level's surface", [&](std::string& b) { b = other_level; }},
  };
  // A surface of the level without the wall, to pass off as this one.
  Build(false);
  {
    std::ifstream in(navigation.cacheFile(), std::ios::binary);
    other_level.assign(std::istreambuf_iterator<char>(in), {});
  }
  // If this were empty, the last case would merely repeat the one named "empty".
  ASSERT_FALSE(other_level.empty());
  Build(true);
  const std::filesystem::path file = navigation.cacheFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    {
      // Each round starts from a good file, because the round before ended with a rebuilt surface
      // read back from disk.
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    c.damage(bytes);
    {
      // The inner scope closes the stream, so the damaged bytes are on disk before the surface is
      // built.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    surface->BuildNavMesh();
    EXPECT_FALSE(navigation.loadedFromCache()) << "a damaged file is never trusted";
    // For the other level's surface this matters most: it is well formed but has no wall, and the
    // short way would give it away.
    ExpectAWayRoundTheWall();
    surface->BuildNavMesh();
    EXPECT_TRUE(navigation.loadedFromCache()) << "the rebuilt surface replaced it";
  }
}

// With the player's profile in a file, the surfaces are kept beside it.
TEST_F(NavigationTest, TheCacheLivesBesideTheProfile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("longshot-navprofile-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  auto opened = ls::SqlitePrefStorage::Open(folder / "profile.db");
  ASSERT_TRUE(opened.storage);
  // The profile is opened before Build because the cache folder is derived from where the profile
  // lies.
  ls::PrefStore::Open(std::move(opened.storage));
  Build(true);
  EXPECT_EQ(navigation.cacheFile().parent_path(), folder / "navmesh");
  EXPECT_TRUE(std::filesystem::exists(navigation.cacheFile()));
  surface->BuildNavMesh();
  EXPECT_TRUE(navigation.loadedFromCache());
  // PrefStore is reached through static calls, so the profile is swapped for one in memory before
  // its folder is deleted.
  ls::PrefStore::OpenInMemory();
  std::filesystem::remove_all(folder);
}

// With neither a cache folder nor a profile file set, nothing is kept, and the second build of the
// same level does the full work again.
TEST_F(NavigationTest, WithoutACacheFolderEveryBuildBuilds) {
  Build(true);
  surface->BuildNavMesh();
  EXPECT_FALSE(navigation.loadedFromCache());
  EXPECT_TRUE(navigation.cacheFile().empty());
}

}  // namespace
