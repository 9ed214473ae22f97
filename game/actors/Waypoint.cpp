/*
 * Hides only the mesh and leaves the object active, so its position can still be read.
 */
#include "game/actors/Waypoint.h"

#include "engine/MeshShape.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"

void Waypoint::Start() {
  if (auto* look = object()->GetComponent<ls::MeshShape>()) look->SetEnabled(false);
}

void Waypoint::Describe(ls::ClassBuilder<Waypoint>&) {}
LS_REGISTER_CLASS(Waypoint);
