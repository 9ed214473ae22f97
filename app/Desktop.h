#pragma once
#include "app/GameApp.h"

namespace app {

// Plays the game in a window: mouse and keyboard (and the on-screen
// interface), the scene drawn in 3D, adverts as full-screen cards. Returns
// the exit status; 2 when no window can be opened.
int RunDesktop(const Options& options, GameApp& game);

}  // namespace app
