#pragma once
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

// Faces the object tagged "Player", turning about the vertical axis only.
class TargetLook : public ls::Behaviour {
 private:
  ls::Ref<ls::SceneObject> Player;

 public:
  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<TargetLook>& c);
};
