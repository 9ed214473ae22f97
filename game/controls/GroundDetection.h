#pragma once
#include <vector>

#include "engine/Behaviour.h"

// A falling object (a supply drop under its parachute): the first frame it
// is within kLandingHeight of something below, it drops Objects[0] (the
// parachute), shows Smoke, leaves its parent and stops looking.
class GroundDetection : public ls::Behaviour {
 public:
  static constexpr float kLandingHeight = 3.0f;  // metres

  std::vector<ls::Ref<ls::SceneObject>> Objects;

 private:
  bool oneTime = false;

 public:
  ls::Ref<ls::SceneObject> Smoke;

  void Update() override;
  // Leaves the parent where it is (an animation event's call).
  void SetParent();
  static void Describe(ls::ClassBuilder<GroundDetection>& c);
};
