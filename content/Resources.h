#pragma once
// The game's resource templates, loaded by name at run time.
#include "engine/Engine.h"

namespace content {

// The kill-reward effects "50", "100", … "300": a floating amount that
// rises and removes itself.
void RegisterResources(ls::Engine& engine);

}  // namespace content
