// A mission frame with physics, navigation and 10 to 300 enemies chasing
// the player; and rebuilding a level's navigation surface, built afresh and
// read back from the cache.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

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

void BuildLevel(ls::Scene& s, int enemies, ls::NavMeshSurface** surface) {
  ls::SceneObject& ground = s.CreateObject("Ground");
  ground.transform().localPosition = {0, -0.5f, 60};
  ground.AddComponent<ls::Collider>()->size = {260, 1, 260};
  for (int b = 0; b < 6; ++b) {
    ls::SceneObject& block = s.CreateObject("Block");
    block.transform().localPosition = {float(b * 15 - 40), 4, 60};
    block.AddComponent<ls::Collider>()->size = {8, 8, 8};
  }
  *surface = ground.AddComponent<ls::NavMeshSurface>();
  ls::SceneObject& player = s.CreateObject("Player");
  player.tag = "Player";
  auto* body = player.AddComponent<ls::Collider>();
  body->shape = ls::ColliderShape::Capsule;
  body->center = {0, 0.9f, 0};
  player.AddComponent<ls::Rigidbody>()->isKinematic = true;
  player.AddComponent<fps::PlayerCharacter>()->hitPoints = 1e9f;
  for (int e = 0; e < enemies; ++e) {
    ls::SceneObject& enemy = s.CreateObject("Enemy");
    enemy.transform().localPosition = {float((e % 10) * 6 - 27), 0, float(100 + (e / 10) * 6)};
    auto* box = enemy.AddComponent<ls::Collider>();
    box->shape = ls::ColliderShape::Capsule;
    box->center = {0, 0.9f, 0};
    enemy.AddComponent<ls::NavMeshAgent>();
    auto* ai = enemy.AddComponent<fps::EnemyAI>();
    ai->sightRange = 1000.0f;
    enemy.AddComponent<fps::EnemyHealth>();
  }
}

void MissionFrame(benchmark::State& state) {
  const int enemies = int(state.range(0));
  ls::Time::Reset();
  ls::PrefStore::OpenInMemory();
  ls::BulletPhysics physics;
  ls::RecastNavigation navigation;
  {
    ls::Engine engine;
    engine.SetPhysics(&physics);
    engine.SetNavigation(&navigation);
    ls::NavMeshSurface* surface = nullptr;
    engine.SetBuildTable({{"Mission", [&](ls::Scene& s) { BuildLevel(s, enemies, &surface); }}});
    std::string error;
    engine.LoadSceneNow(0, false, &error);
    surface->BuildNavMesh();
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60.0);  // everyone running
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
    state.counters["in_crowd"] = navigation.agentsInCrowd();
  }
  ls::PrefStore::Close();
}
BENCHMARK(MissionFrame)
    ->ArgName("enemies")
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond);

// cached: 0 builds every time, 1 reads the surface back from the cache.
void RebuildNavigation(benchmark::State& state) {
  ls::Time::Reset();
  ls::RecastNavigation navigation;
  const std::filesystem::path cache = std::filesystem::temp_directory_path() /
                                      ("longshot-bench-navmesh-" + std::to_string(getpid()));
  if (state.range(0)) navigation.SetCacheDirectory(cache);
  {
    ls::Engine engine;
    engine.SetNavigation(&navigation);
    ls::NavMeshSurface* surface = nullptr;
    engine.SetBuildTable({{"Level", [&](ls::Scene& s) { BuildLevel(s, 0, &surface); }}});
    std::string error;
    engine.LoadSceneNow(0, false, &error);
    surface->BuildNavMesh();  // the cache is written
    for (auto _ : state) surface->BuildNavMesh();
    if (state.range(0) && !navigation.loadedFromCache()) state.SkipWithError("cache not used");
    state.counters["tiles"] = navigation.tileCount();
  }
  std::filesystem::remove_all(cache);
}
BENCHMARK(RebuildNavigation)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
