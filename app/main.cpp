// longshot: the game, in a window or headless.
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/Autoplay.h"
#include "app/Demo.h"
#include "app/Desktop.h"
#include "app/GameApp.h"
#include "app/scenario/ScenarioRunner.h"
#include "content/GameData.h"
#include "engine/PrefStore.h"

int main(int argc, char** argv) {
  app::Options options = app::ParseOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "longshot: %s\n%s", options.error.c_str(), app::Usage());
    return 2;
  }
  const bool headless_run = options.demo || options.autoplay || !options.script.empty();
  if (options.help || (options.headless && !headless_run)) {
    std::printf("%sscenes:\n%s", app::Usage(), app::SceneList().c_str());
    return 0;
  }

  // Scripts and the demo play on a fresh profile unless --profile names one;
  // the window plays on the player's own.
  // The bot's play in the window is no player's progress either.
  std::string notice = app::OpenProfile(options.profile, headless_run || options.watch);
  if (!notice.empty()) std::fprintf(stderr, "longshot: %s\n", notice.c_str());

  std::unique_ptr<app::GameApp> game;
  try {
    game = std::make_unique<app::GameApp>(options);
  } catch (const content::DataError& e) {
    std::fprintf(stderr,
                 "longshot: the game data is broken: %s\nReinstall the game or restore the file.\n",
                 e.what());
    ls::PrefStore::Close();
    return 2;
  }
  int status = 0;
  if (options.autoplay) {
    status = app::RunAutoplay(*game, {options.mode, options.level, options.all}, stdout);
  } else if (options.demo) {
    status = app::RunDemo(*game);
  } else if (!options.script.empty()) {
    scenario::ScenarioRunner runner(*game, options.profile, std::cout, std::cerr);
    status = runner.RunFile(options.script);
  } else {
    status = app::RunDesktop(options, *game);
  }
  game.reset();
  ls::PrefStore::Close();
  return status;
}
