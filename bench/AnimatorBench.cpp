// Posing figures: what one frame of the animators costs per figure, walking
// (one clip) and in the middle of a blend (two clips).
#include <benchmark/benchmark.h>

#include "content/prefabs/Figure.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

void PoseFigures(benchmark::State& state) {
  const int count = int(state.range(0));
  const bool blending = state.range(1) != 0;
  ls::Time::Reset();
  ls::Engine engine;
  std::vector<ls::Animator*> animators;
  engine.SetBuildTable({{"Bench", [&](ls::Scene& s) {
                           for (int i = 0; i < count; ++i) {
                             ls::SceneObject& o = s.CreateObject("Figure");
                             animators.push_back(
                                 content::BuildFigure(o, {}, content::EnemyController()).animator);
                           }
                         }}});
  std::string error;
  engine.LoadSceneNow(0, false, &error);
  for (ls::Animator* a : animators) a->SetBool("run", true);
  engine.RunFrame(1.0 / 60.0);
  engine.RunFrame(1.0);  // the blend into running is over
  for (auto _ : state) {
    if (blending) {
      state.PauseTiming();
      // Into the aim and back again, so that every frame is part of a blend.
      for (ls::Animator* a : animators) a->SetBool("aim", !a->GetBool("aim"));
      state.ResumeTiming();
    }
    engine.RunFrame(1.0 / 60.0);
  }
  state.counters["per_figure"] = benchmark::Counter(
      double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(PoseFigures)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
