// A mission frame with physics, navigation and 30 enemies chasing the
// player; and rebuilding a level's navigation surface.
#include <benchmark/benchmark.h>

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
  ls::Time::Reset();
  ls::PrefStore::OpenInMemory();
  ls::BulletPhysics physics;
  ls::RecastNavigation navigation;
  {
    ls::Engine engine;
    engine.SetPhysics(&physics);
    engine.SetNavigation(&navigation);
    ls::NavMeshSurface* surface = nullptr;
    engine.SetBuildTable({{"Mission", [&](ls::Scene& s) { BuildLevel(s, 30, &surface); }}});
    std::string error;
    engine.LoadSceneNow(0, false, &error);
    surface->BuildNavMesh();
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60.0);  // everyone running
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  }
  ls::PrefStore::Close();
}
BENCHMARK(MissionFrame)->Unit(benchmark::kMicrosecond);

void RebuildNavigation(benchmark::State& state) {
  ls::Time::Reset();
  ls::RecastNavigation navigation;
  {
    ls::Engine engine;
    engine.SetNavigation(&navigation);
    ls::NavMeshSurface* surface = nullptr;
    engine.SetBuildTable({{"Level", [&](ls::Scene& s) { BuildLevel(s, 0, &surface); }}});
    std::string error;
    engine.LoadSceneNow(0, false, &error);
    for (auto _ : state) surface->BuildNavMesh();
  }
}
BENCHMARK(RebuildNavigation)->Unit(benchmark::kMillisecond);

}  // namespace
