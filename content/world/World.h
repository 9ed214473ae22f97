#pragma once
// A level's place, built under `root` from places.json and the level's
// layout: the ground ("Ground", its hills and paths, with its
// collider), the buildings made of the level's blocks and the backdrop
// round the field, cover, trees and rocks merged into one mesh
// ("Scenery", drawn in square pieces) with their solid boxes under "Solids", water at a port,
// lamps at night, and the sky ("Sky", the level's light).
#include "content/PlaceData.h"
#include "content/world/Layout.h"
#include "engine/Lighting.h"
#include "engine/SceneObject.h"

namespace content {

struct BuiltPlace {
  ls::SceneObject* ground = nullptr;   // tagged "Ground"
  ls::SceneObject* scenery = nullptr;  // the merged mesh, in pieces (its children)
  ls::SceneLighting* lighting = nullptr;
  int solids = 0;  // boxes that block (buildings beyond the field or to go into, cover, trunks, rocks)
};

// The level's blocks become buildings here; their solid boxes are the
// caller's (a level root keeps them as its "Block n"), but for those of
// enterable blocks, whose walls, stair and roof are among the "Solids".
BuiltPlace BuildPlace(ls::SceneObject& root, const LevelPlace& place, world::Layout layout);

// The light of a kind of sky.
void ApplySky(ls::SceneLighting& lighting, SkyKind sky);

}  // namespace content
