#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/Behaviour.h"

namespace fps {

// A killed enemy's body, toppling over where it stood.
class FallingBody : public ls::Behaviour {
 public:
  float fallTime = 0.7f;  // scaled seconds from upright to lying
  float fallen = 0.0f;    // 0 upright … 1 lying

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<FallingBody>& c);

 private:
  glm::quat upright_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace fps
