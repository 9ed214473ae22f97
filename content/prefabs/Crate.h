#pragma once
// A wooden crate that breaks: a shot (or a hard knock) splits it into planks
// that fly apart, and it leaves a copy of `pickup` where it stood. Mission
// crates wait to be shot: they neither break by themselves nor go away, and
// their pickup stays where it appeared until it is taken.
#include <string>

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "game/actors/destruction.h"

namespace content {

// A crate standing on `position` under `parent`.
destruction* BuildCrate(ls::SceneObject& parent, std::string name, glm::vec3 position,
                        ls::SceneObject& pickup);

// The time pickup a crate leaves: switched off, for crates to copy.
ls::SceneObject& BuildCratePickup(ls::SceneObject& parent);

}  // namespace content
