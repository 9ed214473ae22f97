#pragma once
// The game's scenes in build order, each built by its function in scenes/.
#include <vector>

#include "engine/Scene.h"

namespace content {

std::vector<ls::SceneEntry> BuildTable();

// The developers' proving ground, after the game's own scenes.
inline constexpr char kProvingGround[] = "ProvingGround";

}  // namespace content
