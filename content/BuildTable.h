#pragma once
// The game's scenes in build order, each built by its function in scenes/.
#include <vector>

#include "engine/Scene.h"

namespace content {

std::vector<ls::SceneEntry> BuildTable();

// The developers' proving ground, after the game's own scenes.
inline constexpr char kProvingGround[] = "ProvingGround";
// Developers' scenes with one ad network's caller in place of the mediator.
inline constexpr char kPellanOnly[] = "PellanOnly";
inline constexpr char kKorvOnly[] = "KorvOnly";

}  // namespace content
