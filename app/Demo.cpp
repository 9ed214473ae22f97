/*
 * Loads one scene, steps the engine through 840 fixed frames of 1/60 s, and prints log lines, two
 * scripted button presses and each change in two labels, stamped with the engine's clock.
 */
#include "app/Demo.h"

#include <cstdio>

#include "content/BuildTable.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Ui.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A missing object or label yields "?", so polling it every frame needs no check by the caller.
std::string TextOf(ls::Engine& engine, const char* path) {
  ls::SceneObject* o = engine.Find(path);
  ls::Label* label = o ? o->GetComponent<ls::Label>() : nullptr;
  return label ? label->text : "?";
}

}  // namespace

int RunDemo(GameApp& game) {
  ls::Engine& engine = game.engine();
  const int index = engine.FindBuildIndex(content::kProvingGround);
  std::string error;
  if (index < 0 || !engine.LoadSceneNow(index, false, &error)) {
    std::fprintf(stderr, "longshot: the demo cannot start: %s\n", error.c_str());
    return 2;
  }
  // Added after the scene has loaded, so lines logged during loading are not printed here.
  const int log_id = ls::Log::AddWriter([](const std::string& line) {
    std::printf("%7.2f s  log: %s\n", ls::Time::realtimeSinceStartup, line.c_str());
  });
  std::printf("longshot demo: a round on the proving ground, on a virtual clock at 60 frames/s\n");
  auto press = [&](const char* path) {
    std::printf("%7.2f s  press %s\n", ls::Time::realtimeSinceStartup, path);
    // The path must name an object that has a Button at this moment.
    engine.Find(path)->GetComponent<ls::Button>()->Press();
  };
  std::string shown;
  for (int frame = 1; frame <= 60 * 14; ++frame) {
    // Pressed before the frame runs: at frame 240, 239 frames have passed, about 3.98 s.
    if (frame == 60 * 4) press("Canvas/PauseBtn");
    if (frame == 60 * 6) press("Canvas/ResumeBtn");
    engine.RunFrame(kFrame);
    std::string now = TextOf(engine, "Canvas/Clock") + "  " + TextOf(engine, "Canvas/Status");
    // The joined text holds at least two spaces, so the first frame always prints.
    if (now != shown) {
      std::printf("%7.2f s  clock %s\n", ls::Time::realtimeSinceStartup, now.c_str());
      shown = now;
    }
  }
  ls::Log::RemoveWriter(log_id);
  std::printf("done: %ld frames, %.2f s of game time in %.2f s\n", ls::Time::frameCount,
              ls::Time::time, ls::Time::realtimeSinceStartup);
  return 0;
}

}  // namespace app
