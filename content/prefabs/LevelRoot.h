#pragma once
// The places of a mission's levels: the shared ground, and per level its
// scenery root (blocks, time pickups, a box of rounds, the objective and the
// end goal), the player's start and the route of waypoints to the goal.
#include <string>

#include "content/GameData.h"
#include "content/PlaceData.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "game/mission/CheckPtEvents.h"

namespace content {

// The shared ground ("World/Ground") and the navigation surface built from it.
// Levels built with a place draw their own ground over it: then it is not
// drawn (`visible` false), and each level's ground stands in for it while
// that level is shown.
ls::NavMeshSurface* BuildWorld(ls::Scene& scene, bool visible = true);

// The roots each level's pieces go under, created in the scene's order.
struct LevelParents {
  ls::SceneObject* levels = nullptr;     // "Levels": "Level n"
  ls::SceneObject* enemies = nullptr;    // "Enemies": "Group n"
  ls::SceneObject* starts = nullptr;     // "PlayerStarts": "Start n"
  ls::SceneObject* cutScenes = nullptr;  // "CutScenes"
  ls::SceneObject* routes = nullptr;     // "Routes": "Route n"
  ls::SceneObject* places = nullptr;     // "Places": "Place n", each shown with its level
};
LevelParents BuildLevelParents(ls::Scene& scene);

struct LevelRoot {
  ls::SceneObject* root = nullptr;   // "Level n", hidden until its level is played
  ls::SceneObject* start = nullptr;  // the player's place and heading
  ls::SceneObject* route = nullptr;  // three waypoints, the first reachable
  ls::SceneObject* goal = nullptr;   // a "Win" trigger centred on it, hidden
  // The objective to find on the way, when the level has one: its event
  // runs once the player reaches it.
  CheckPtEvents* objectiveFound = nullptr;
};

// Level `number` (from 1) of the data under its parents. With a place, the
// level's blocks are its buildings and the place is built round them under
// "Places/Place n" (content/world/World.h), shown while the level is;
// `world` is the mission's surface from BuildWorld: the level's own ground
// stands in for its "World/Ground" meanwhile, and the surface is built again
// on the level's ground.
LevelRoot BuildLevelRoot(const LevelParents& parents, const DayLevel& level, int number,
                         const LevelPlace* place = nullptr, ls::NavMeshSurface* world = nullptr);

// While `root` is shown, so is `place` (when it lives apart from the root),
// the level's ground stands in for the mission's shared ground, and the
// navigation surface is built on what the level shows.
void ShowWithLevel(ls::SceneObject& root, ls::SceneObject* place, ls::NavMeshSurface& world);

}  // namespace content
