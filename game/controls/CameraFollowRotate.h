#pragma once
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

// Keeps to `player` at `offset`, looking at it. The orbit request turns the
// camera round the subject first, but the placement that follows in the same
// frame wins, so the camera stays at the offset.
class CameraFollowRotate : public ls::Behaviour {
 public:
  bool RotateObject = false;
  float speed = 0.0f;  // degrees per second
  glm::vec3 RotateAxis{0.0f, 1.0f, 0.0f};
  ls::Ref<ls::SceneObject> player;
  glm::vec3 offset{0.0f};

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<CameraFollowRotate>& c);
};
