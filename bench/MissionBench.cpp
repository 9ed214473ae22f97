// A mission frame with physics, navigation and 10 to 300 enemies chasing
// the player; and rebuilding a level's navigation surface, built afresh and
// read back from the cache.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

#include "bench/MissionLevel.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "engine/nav/RecastNavigation.h"
#include "engine/physics/BulletPhysics.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/PlayerCharacter.h"

namespace {

// Filled by BuildLevel for the benchmark to use afterwards. The surface pointer leads into the
// scene and is null until the level is loaded; an enemy's Ref is tested before use, since the
// object may have gone by then.
struct Level {
  ls::NavMeshSurface* surface = nullptr;
  std::vector<ls::Ref<ls::SceneObject>> enemies;
};

// Runs as the scene's builder inside LoadSceneNow. It adds to level.enemies and never clears it,
// so each load needs a fresh Level. The navigation surface is only attached here; the benchmarks
// build it themselves once the scene stands.
void BuildLevel(ls::Scene& s, int enemies, Level& level) {
  ls::SceneObject& ground = s.CreateObject("Ground");
  ground.transform().localPosition = bench::kGround.centre;
  ground.AddComponent<ls::Collider>()->size = bench::kGround.size;
  for (int b = 0; b < bench::kBlocks; ++b) {
    ls::SceneObject& block = s.CreateObject("Block");
    block.transform().localPosition = bench::Block(b).centre;
    block.AddComponent<ls::Collider>()->size = bench::Block(b).size;
  }
  level.surface = ground.AddComponent<ls::NavMeshSurface>();
  ls::SceneObject& player = s.CreateObject("Player");
  player.tag = "Player";
  player.transform().localPosition = bench::kPlayerAt;
  auto* body = player.AddComponent<ls::Collider>();
  body->shape = ls::ColliderShape::Capsule;
  body->center = {0, bench::kCapsuleLift, 0};
  player.AddComponent<ls::Rigidbody>()->isKinematic = true;
  player.AddComponent<fps::PlayerCharacter>()->hitPoints = 1e9f;
  for (int e = 0; e < enemies; ++e) {
    ls::SceneObject& enemy = s.CreateObject("Enemy");
    enemy.transform().localPosition = bench::EnemyAt(e);
    auto* box = enemy.AddComponent<ls::Collider>();
    box->shape = ls::ColliderShape::Capsule;
    box->radius = bench::kCapsuleRadius;
    box->height = bench::kCapsuleHeight;
    box->center = {0, bench::kCapsuleLift, 0};
    enemy.AddComponent<ls::NavMeshAgent>();
    auto* ai = enemy.AddComponent<fps::EnemyAI>();
    // Two points on the 260 by 260 ground are at most about 368 apart, so distance alone never
    // hides the player from an enemy.
    ai->sightRange = 1000.0f;
    ai->runSpeed = bench::kRunSpeed;
    ai->attackRange = bench::kAttackRange;
    enemy.AddComponent<fps::EnemyHealth>();
    level.enemies.emplace_back(&enemy);
  }
}

// A frame of the chase: every enemy runs at the player. Each repetition
// plays the same frames of a fresh level.
void MissionFrame(benchmark::State& state) {
  const int enemies = int(state.range(0));
  ls::Time::Reset();
  ls::PrefStore::OpenInMemory();
  // Both are declared outside the engine's block because the engine is given their addresses: they
  // must still exist while it is torn down.
  ls::BulletPhysics physics;
  ls::RecastNavigation navigation;
  {
    ls::Engine engine;
    engine.SetPhysics(&physics);
    engine.SetNavigation(&navigation);
    Level level;
    engine.SetBuildTable({{"Mission", [&](ls::Scene& s) { BuildLevel(s, enemies, level); }}});
    std::string error;
    engine.LoadSceneNow(0, false, &error);
    // Only possible after the load, which sets level.surface, and done before the first frame so
    // that the agents have a surface to run on.
    level.surface->BuildNavMesh();
    for (int i = 0; i < bench::kWarmUpFrames; ++i) engine.RunFrame(bench::kFrame);
    for (auto _ : state) engine.RunFrame(bench::kFrame);
    // Every enemy ran the whole time.
    int moved = 0, shooting = 0;
    // The run counts only if every enemy still exists, is more than 10 m from its start and has
    // not fired. A shot would mean that some frames measured shooting instead of running. An enemy
    // that has gone is skipped, which leaves moved short and fails the check below.
    for (int e = 0; e < enemies; ++e) {
      const ls::SceneObject* enemy = level.enemies[size_t(e)].get();
      if (!enemy) continue;
      if (glm::length(enemy->transform().position() - bench::EnemyAt(e)) > 10.0f) ++moved;
      shooting += enemy->GetComponent<fps::EnemyAI>()->shotsFired > 0;
    }
    if (moved != enemies || shooting > 0)
      state.SkipWithError("not every enemy ran for the whole measurement");
    state.counters["in_crowd"] = navigation.agentsInCrowd();
    state.counters["moved"] = moved;
    // Where the chase got to, beside the bare libraries' figure: the same.
    double z = 0;
    for (auto& e : level.enemies)
      if (e) z += e->transform().position().z;
    state.counters["mean_z"] = z / enemies;
  }
  ls::PrefStore::Close();
}
// The iteration count is fixed because the library would otherwise choose its own, and a longer
// run could bring the enemies within firing range.
BENCHMARK(MissionFrame)
    ->ArgName("enemies")
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(bench::kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

// cached: 0 builds every time, 1 reads the surface back from the cache.
void RebuildNavigation(benchmark::State& state) {
  ls::Time::Reset();
  ls::RecastNavigation navigation;
  // The process id keeps two runs at the same time from sharing a cache folder.
  const std::filesystem::path cache = std::filesystem::temp_directory_path() /
                                      ("longshot-bench-navmesh-" + std::to_string(getpid()));
  if (state.range(0)) navigation.SetCacheDirectory(cache);
  {
    ls::Engine engine;
    engine.SetNavigation(&navigation);
    Level level;
    engine.SetBuildTable({{"Level", [&](ls::Scene& s) { BuildLevel(s, 0, level); }}});
    std::string error;
    engine.LoadSceneNow(0, false, &error);
    // This first build is not timed. Without it the first timed call of the cached case would
    // build the surface and write it instead of reading it.
    level.surface->BuildNavMesh();  // the cache is written
    for (auto _ : state) level.surface->BuildNavMesh();
    if (state.range(0) && !navigation.loadedFromCache()) state.SkipWithError("cache not used");
    state.counters["tiles"] = navigation.tileCount();
  }
  // Also runs for the uncached case, where the folder was never set; removing a path that does not
  // exist is no error.
  std::filesystem::remove_all(cache);
}
BENCHMARK(RebuildNavigation)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
