#pragma once
// Automatic play-through: a bot plays missions headless on the virtual clock
// and prints one line per mission (its result, the game time it took, kills,
// head shots and cash earned).
//
// The bot plays as a player would. It reads the scene to decide where to
// look and walk (where the enemies stand, which waypoint, goal, bomb or plant
// site is showing), and acts only through the touch-input kit's named
// buttons and axes ("Mouse X", "Mouse Y", "Forward", "Fire", ...) and by
// clicking the buttons on the screen (a cut scene's skip, the bomb panel).
#include <cstdio>
#include <memory>

#include "app/GameApp.h"

namespace app {

struct AutoplayRequest {
  int mode = 0;      // 1 rescue, 2 campaign, 3 night; 0: every mode
  int level = -1;    // the 0-based level; -1: every level of the mode
  bool all = false;  // every level of every mode; a mode still to come is skipped
};

// Plays the requested missions. Returns 0 when every one was won, 1 when one
// could not be finished (failed, ran out of time, or its mode is still to
// come), 2 when the request names no mission.
int RunAutoplay(GameApp& game, const AutoplayRequest& request, std::FILE* out);

// The same bot in the window (--watch): it plays whichever mission is
// loaded, on the real clock, beside the player's own devices, and starts
// afresh with each mission; on the other screens it does nothing.
class WatchedBot {
 public:
  explicit WatchedBot(GameApp& game);
  ~WatchedBot();
  WatchedBot(const WatchedBot&) = delete;
  WatchedBot& operator=(const WatchedBot&) = delete;

  // Before each frame: decides what the bot presses in it.
  void Think();

 private:
  struct Playing;
  void Leave();
  GameApp& game_;
  std::unique_ptr<Playing> playing_;
};

}  // namespace app
