/*
 * Turns a level's data into scene objects: its blocks, start, route, pickups, optional objective
 * and goal. These are spread over several parents, because a start, a route or a place has to be
 * switched separately from the level's root. BuildWorld and BuildLevelParents come first, since
 * BuildLevelRoot hangs its objects from those parents and links a place to the world's surface.
 * Roots, routes, places and goals are left switched off for the mission to turn on.
 */
#include "content/prefabs/LevelRoot.h"

#include <glm/gtc/quaternion.hpp>

#include "content/prefabs/ObjectiveThings.h"
#include "content/scenes/Pieces.h"
#include "content/world/LevelScenery.h"
#include "content/world/World.h"
#include "engine/Physics.h"
#include "game/mission/TimeAdded.h"
#include "kits/fps/AmmoPickup.h"

namespace content {
namespace {

// Positive angles turn +z towards +x, so 90 degrees makes an object that faces +z face +x.
glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// The way there: three waypoints from the start to the goal, each reachable
// after the one before.
ls::SceneObject& BuildRoute(ls::SceneObject& parent, std::string name, const DayLevel& level) {
  ls::SceneObject& way = parent.CreateChild(std::move(name));
  for (int w = 1; w <= 3; ++w) {
    ls::SceneObject& point = way.CreateChild("Waypoint " + std::to_string(w));
    point.tag = "waypoint";
    // Divides the way into quarters and leaves the last one to the goal. From z 0 to z 80 the
    // points are at 20, 40 and 60.
    point.transform().localPosition =
        level.playerStart + (level.goal - level.playerStart) * (float(w) / 4.0f);
    // Only the first trigger starts enabled; the later ones must be enabled in turn, which keeps
    // the order of the route.
    Volume(point, {4, 4, 4})->SetEnabled(w == 1);
  }
  way.SetActive(false);
  return way;
}

// Two time pickups on the way, and a box of rounds beside the start.
void AddPickups(ls::SceneObject& root, const DayLevel& level) {
  for (int t = 1; t <= 2; ++t) {
    // The pickups are at 0.3 and 0.6 of the way, so at z 24 and 48 on a way of 80. The sideways 3
    // is along the world's x, whichever way the route runs.
    ls::SceneObject& pickup =
        Shape(root, "TimePickup " + std::to_string(t), ls::Primitive::Sphere,
              level.playerStart + (level.goal - level.playerStart) * (0.3f * float(t)) +
                  glm::vec3(3, 1, 0),
              {0.8f, 0.8f, 0.8f}, {0.2f, 0.6f, 0.95f, 1});
    Solid(pickup)->isTrigger = true;
    pickup.AddComponent<TimeAdded>();
  }
  ls::SceneObject& ammo =
      Shape(root, "AmmoBox", ls::Primitive::Box, level.playerStart + glm::vec3(-3, 0.3f, 2),
            {0.6f, 0.6f, 0.6f}, {0.3f, 0.45f, 0.2f, 1});
  // As a trigger the box notices the player without standing in the way.
  Solid(ammo)->isTrigger = true;
  ammo.AddComponent<fps::AmmoPickup>();
}

// The end goal: a "Win" trigger centred on it, its marker as child 0.
ls::SceneObject& AddGoal(ls::SceneObject& root, const DayLevel& level) {
  ls::SceneObject& goal = root.CreateChild("Goal");
  goal.transform().localPosition = level.goal;
  goal.tag = "Win";
  Volume(goal, {3, 3, 3});
  Shape(goal, "Marker", ls::Primitive::Cylinder, {0, 0, 0}, {2, 0.2f, 2}, {0.95f, 0.8f, 0.1f, 1});
  goal.SetActive(false);
  return goal;
}

}  // namespace

ls::NavMeshSurface* BuildWorld(ls::Scene& scene, bool visible) {
  ls::SceneObject& world = scene.CreateObject("World");
  ls::SceneObject& ground = Shape(world, "Ground", ls::Primitive::Plane, {0, 0, 60}, {260, 1, 260},
                                  {0.45f, 0.5f, 0.3f, 1});
  Solid(ground);
  // Only the drawing is switched; the ground's collider stays, so an unseen ground still carries
  // whoever walks on it.
  ground.GetComponent<ls::MeshShape>()->SetEnabled(visible);
  return world.AddComponent<ls::NavMeshSurface>();
}

void ShowWithLevel(ls::SceneObject& root, ls::SceneObject* place, ls::NavMeshSurface& world) {
  auto* scenery = root.AddComponent<LevelScenery>();
  scenery->place = place;
  // The ground is found by the name BuildWorld gives it. If it isn't there, sharedGround is left
  // as it was.
  if (ls::Transform* ground = world.object()->transform().Find("Ground"))
    scenery->sharedGround = &ground->object();
  scenery->surface = &world;
}

LevelParents BuildLevelParents(ls::Scene& scene) {
  LevelParents parents;
  parents.levels = &scene.CreateObject("Levels");
  parents.enemies = &scene.CreateObject("Enemies");
  parents.starts = &scene.CreateObject("PlayerStarts");
  parents.cutScenes = &scene.CreateObject("CutScenes");
  parents.routes = &scene.CreateObject("Routes");
  parents.places = &scene.CreateObject("Places");
  return parents;
}

LevelRoot BuildLevelRoot(const LevelParents& parents, const DayLevel& level, int number,
                         const LevelPlace* place, ls::NavMeshSurface* world) {
  const std::string n = std::to_string(number);
  LevelRoot built;
  ls::SceneObject& root = parents.levels->CreateChild("Level " + n);
  built.root = &root;
  // Without a place, each block is drawn and solid. With one, its mesh is hidden, and it stays
  // solid unless it is enterable, when a solid box would fill the rooms.
  for (size_t b = 0; b < level.scenery.size(); ++b) {
    ls::SceneObject& block =
        Shape(root, "Block " + std::to_string(b + 1), ls::Primitive::Box, level.scenery[b].position,
              level.scenery[b].size, {0.62f, 0.58f, 0.5f, 1});
    // With a place the block is a building of its mesh; its box still
    // blocks, unless the building is one to go into, whose walls block.
    if (!place || !level.scenery[b].enterable) Solid(block);
    if (place) block.GetComponent<ls::MeshShape>()->SetEnabled(false);
  }
  if (place && parents.places) {
    // The place hangs from its own parent, so switching the level's root doesn't reach it; the
    // LevelScenery put on the root holds the link between them.
    ls::SceneObject& shown = parents.places->CreateChild("Place " + n);
    BuildPlace(shown, *place, world::LayoutOf(level));
    shown.SetActive(false);
    if (world) ShowWithLevel(root, &shown, *world);
  }
  root.SetActive(false);

  ls::SceneObject& start = parents.starts->CreateChild("Start " + n);
  start.transform().localPosition = level.playerStart;
  start.transform().localRotation = Yaw(level.playerYaw);
  built.start = &start;

  built.route = &BuildRoute(*parents.routes, "Route " + n, level);
  AddPickups(root, level);
  // Only some levels have something to find. It lies 4 units to the -x side of the goal, so that
  // reaching one is not the same as reaching the other.
  if (level.objectiveToFind) {
    ls::SceneObject& found = root.CreateChild("Objective");
    found.transform().localPosition = level.goal + glm::vec3(-4, 0, 0);
    // Levels are numbered from 1 but the objective things from 0, so level 3 asks for index 2.
    BuildObjectiveThing(found, number - 1);
    Volume(found, {3, 2.5f, 3});
    built.objectiveFound = found.AddComponent<CheckPtEvents>();
  }
  built.goal = &AddGoal(root, level);
  return built;
}

}  // namespace content
