/*
 * Swaps a level's place for the mission's shared ground when enabled and back when disabled, both
 * through Show; an unset reference just skips its part.
 */
#include "content/world/LevelScenery.h"

#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Register.h"

void LevelScenery::OnEnable() {
  Show(true);
}

void LevelScenery::OnDisable() {
  Show(false);
}

void LevelScenery::Show(bool value) {
  if (ls::SceneObject* shown = place.get()) shown->SetActive(value);
  if (ls::SceneObject* ground = sharedGround.get()) {
    if (auto* collider = ground->GetComponent<ls::Collider>()) collider->SetEnabled(!value);
    if (auto* shape = ground->GetComponent<ls::MeshShape>()) shape->SetEnabled(!value);
  }
  // Comes last, so the build finds the place active and the flat ground's collider off; hiding
  // does not rebuild the surface.
  if (value)
    if (ls::NavMeshSurface* walked = surface.get()) walked->BuildNavMesh();
}

void LevelScenery::Describe(ls::ClassBuilder<LevelScenery>& c) {
  c("place", &LevelScenery::place)("sharedGround", &LevelScenery::sharedGround)(
      "surface", &LevelScenery::surface);
}
LS_REGISTER_CLASS(LevelScenery);
