// longshot: the game. This build runs headless; the window joins it later.
#include <cstdio>

#include "app/Demo.h"
#include "app/GameApp.h"
#include "app/scenario/ScenarioRunner.h"
#include <iostream>
#include "engine/PrefStore.h"

int main(int argc, char** argv) {
  app::Options options = app::ParseOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "longshot: %s\n%s", options.error.c_str(), app::Usage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::Usage());
    return 0;
  }
  const bool in_memory = options.demo || !options.script.empty();
  std::string notice = app::OpenProfile(options.profile, in_memory);
  if (!notice.empty()) std::fprintf(stderr, "longshot: %s\n", notice.c_str());

  app::GameApp game(options);
  int status = 0;
  if (options.demo) {
    status = app::RunDemo(game);
  } else if (!options.script.empty()) {
    scenario::ScenarioRunner runner(game, options.profile, std::cout, std::cerr);
    status = runner.RunFile(options.script);
  } else {
    if (!options.headless) std::printf("longshot: this build has no window yet; running headless.\n");
    std::printf("%sscenes:\n%s", app::Usage(), app::SceneList().c_str());
  }
  ls::PrefStore::Close();
  return status;
}
