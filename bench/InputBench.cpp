// The input bridge's per-frame step, with the kit's merge of its sources.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "game/controls/InputControl.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Walker.h"
#include "kits/input/VirtualInput.h"

namespace {

void InputStep(benchmark::State& state) {
  ls::Time::Reset();
  ls::PrefStore::OpenInMemory();
  ls::Engine engine;
  input::VirtualInput kit(engine);
  input::ScriptedInput script;
  kit.AddSource(&script);
  InputControl* bridge = nullptr;
  // The builder runs inside LoadSceneNow and sets bridge through the captured reference, so bridge
  // stays null until the load returns.
  engine.SetBuildTable({{"Bench", [&](ls::Scene& s) {
                           ls::SceneObject& player = s.CreateObject("Player");
                           bridge = player.AddComponent<InputControl>();
                           player.AddComponent<fps::PlayerCharacter>();
                           player.AddComponent<fps::Walker>();
                           bridge->ZoomButton = &s.CreateObject("Zoom");
                           bridge->ButtonArray = {&s.CreateObject("B0"), &s.CreateObject("B1")};
                         }}});
  std::string error;
  engine.LoadSceneNow(0, false, &error);
  script.SetAxis("Joystick Move Y", 0.7f);
  script.SetAxis("Joystick Look X", 0.5f);
  script.Hold("Fire");
  // Three whole frames run before timing, which keeps first-frame work out of the result.
  for (int i = 0; i < 3; ++i) engine.RunFrame(1.0 / 60.0);
  for (auto _ : state) {
    // Calls the two steps directly instead of RunFrame, so the walker and the rest of the engine's
    // frame are not timed.
    kit.Poll();
    bridge->Update();
    // Marks the result as used, so the optimiser cannot drop the work that led to it.
    benchmark::DoNotOptimize(bridge->moveY);
  }
  ls::PrefStore::Close();
}
BENCHMARK(InputStep);

}  // namespace
