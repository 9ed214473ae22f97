#pragma once
// An explosive barrel: a shot sets it off. It blows apart, the blast shakes
// the player's view, and like a crate it leaves a copy of `pickup`.
#include <string>

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "game/actors/destruction.h"
#include "kits/shake/CameraShaker.h"

namespace content {

destruction* BuildBarrel(ls::SceneObject& parent, std::string name, glm::vec3 position,
                         ls::SceneObject& pickup, shake::CameraShaker* shaker);

}  // namespace content
