#pragma once
#include "app/GameApp.h"

namespace app {

// Plays the proving ground's round headless and prints what happens.
int RunDemo(GameApp& game);

}  // namespace app
