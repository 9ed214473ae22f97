#pragma once
#include "engine/Behaviour.h"

// A point of a path: seen while the scene is built, invisible in play.
class Waypoint : public ls::Behaviour {
 public:
  void Start() override;
  static void Describe(ls::ClassBuilder<Waypoint>& c);
};
