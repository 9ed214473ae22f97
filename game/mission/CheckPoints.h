#pragma once
// On the player: the waypoint route of the level with its arrow.
#include <vector>

#include "engine/Behaviour.h"

// On the player: a route of waypoints for the selected level, each reachable
// only after the one before it, and an arrow that points to the next.
class CheckPoints : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> WayPoints;  // per level: the route's root

 private:
  std::vector<ls::Ref<ls::SceneObject>> tempWay;
  std::vector<ls::Ref<ls::SceneObject>> Waypoint;

 public:
  ls::Ref<ls::SceneObject> Arrow;

 private:
  int selectedLevel = 0;
  int currentWayPoint = 0;
  int length = 0;

 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<CheckPoints>& c);
};
