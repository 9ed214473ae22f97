#pragma once
// The thing a level's objective sends the player to find, built where the
// objective completes: the bar, the bar attendant, a key, a map.
#include "engine/SceneObject.h"

namespace content {

// Builds under `at` (standing on its origin) the thing level `level` (from
// 0) names in its objective; a level without one gets a marked crate.
void BuildObjectiveThing(ls::SceneObject& at, int level);

}  // namespace content
