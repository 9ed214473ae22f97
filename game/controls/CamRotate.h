#pragma once
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

// Orbits a target while looking at it (RotateObject), and/or closes in on a
// point short of it (MoveObject): once there it rests until that point has
// moved more than MaxDistance away.
class CamRotate : public ls::Behaviour {
 public:
  bool RotateObject = false;
  bool MoveObject = false;
  float speed = 0.0f;        // degrees per second
  float followSpeed = 0.0f;  // metres per second
  glm::vec3 Offset{0.0f};    // the goal is the target's position − Offset
  glm::vec3 RotateAxis{0.0f, 1.0f, 0.0f};
  float MaxDistance = 5.0f;
  ls::Ref<ls::SceneObject> RotateAroundObject;

 private:
  bool isReached = false;

 public:
  void Update() override;
  static void Describe(ls::ClassBuilder<CamRotate>& c);
};
