/*
 * Leads the player along the selected level's route. Start collects the route's waypoints, Update
 * turns the arrow to the current one, and OnTriggerEnter removes a touched waypoint and moves the
 * index on.
 */
#include "game/mission/CheckPoints.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/profile/ProfileKeys.h"

using ls::PrefStore;

void CheckPoints::Start() {
  selectedLevel = PrefStore::GetInt(keys::kSelectedLevel);
  tempWay.clear();
  Waypoint.clear();
  if (selectedLevel < 0 || size_t(selectedLevel) >= WayPoints.size() ||
      !WayPoints[size_t(selectedLevel)])
    return;
  ls::SceneObject* root = WayPoints[size_t(selectedLevel)].get();
  root->SetActive(true);
  root->ForEachInTree([&](ls::SceneObject& o) {
    // The root is taken even if inactive in the hierarchy, so the list has a first entry for the
    // next step to drop.
    if (&o == root || o.activeInHierarchy()) tempWay.emplace_back(&o);
  });
  Waypoint.assign(tempWay.begin() + 1, tempWay.end());
  length = int(Waypoint.size());
}

void CheckPoints::Update() {
  if (currentWayPoint >= length || !Arrow) return;
  ls::SceneObject* next = Waypoint[size_t(currentWayPoint)].get();
  if (!next) return;
  const glm::vec3 target = next->transform().position();
  // Aims at the arrow's own height, so it turns level and does not tilt.
  Arrow->transform().LookAt({target.x, Arrow->transform().position().y, target.z});
}

void CheckPoints::OnTriggerEnter(ls::Collider& other) {
  if (!(other.object() && other.object()->CompareTag("waypoint"))) return;
  // On a route of three, touching the first enables the second's collider; touching the last
  // enables nothing, and the index reaches 3, which stops the arrow.
  if (currentWayPoint < length - 1)
    if (ls::SceneObject* following = Waypoint[size_t(currentWayPoint) + 1].get())
      if (auto* box = following->GetComponent<ls::Collider>()) box->SetEnabled(true);
  ls::Destroy(other.object());
  ++currentWayPoint;
}

void CheckPoints::Describe(ls::ClassBuilder<CheckPoints>& c) {
  c("WayPoints", &CheckPoints::WayPoints)("tempWay", &CheckPoints::tempWay)(
      "Waypoint", &CheckPoints::Waypoint)("Arrow", &CheckPoints::Arrow)(
      "selectedLevel", &CheckPoints::selectedLevel)(
      "currentWayPoint", &CheckPoints::currentWayPoint)("length", &CheckPoints::length);
}
LS_REGISTER_CLASS(CheckPoints);
