#pragma once
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

// Orbits `roteAround` about the world's vertical axis.
class cameraRotate : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> roteAround;
  float angle = 90.0f;  // degrees per second

  void Update() override;
  static void Describe(ls::ClassBuilder<cameraRotate>& c);
};
