#pragma once
// The game's resource templates, loaded by name at run time.
#include "engine/Engine.h"

namespace content {

// The kill-reward effects "50", "100", … "300": an amount on a canvas of its
// own that floats up and fades, then goes with its canvas.
void RegisterResources(ls::Engine& engine);

}  // namespace content
