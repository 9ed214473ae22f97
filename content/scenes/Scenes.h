#pragma once
// Builders of the scenes, one file each.
#include "engine/Scene.h"

namespace content {

void BuildProvingGround(ls::Scene& scene);

}  // namespace content
