// Frame dispatch: what one frame costs per behaviour with a frame hook.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Register.h"
#include "engine/Time.h"

namespace {

class Spinner : public ls::Behaviour {
 public:
  void Update() override { angle += ls::Time::deltaTime; }
  float angle = 0.0f;
  static void Describe(ls::ClassBuilder<Spinner>& c) { c("angle", &Spinner::angle); }
};
LS_REGISTER_CLASS(Spinner);

// A behaviour without a frame hook, to show it costs nothing per frame.
class Idle : public ls::Behaviour {
 public:
  static void Describe(ls::ClassBuilder<Idle>&) {}
};
LS_REGISTER_CLASS(Idle);

template <class B>
void FrameDispatch(benchmark::State& state) {
  const int count = int(state.range(0));
  ls::Time::Reset();
  ls::Engine engine;
  engine.SetBuildTable({{"Bench", [count](ls::Scene& s) {
                           for (int i = 0; i < count; ++i) s.CreateObject("o").AddComponent<B>();
                         }}});
  std::string error;
  engine.LoadSceneNow(0, false, &error);
  engine.RunFrame(1.0 / 60.0);  // every Start done
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  // Seconds per behaviour per frame.
  state.counters["per_behaviour"] = benchmark::Counter(
      double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(FrameDispatch, Spinner)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FrameDispatch, Idle)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
