#pragma once
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

// Turns its forward axis towards `target` at a bounded rate.
class RotateTowards : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> target;
  float speed = 1.0f;  // radians per second

  void Update() override;
  static void Describe(ls::ClassBuilder<RotateTowards>& c);
};

namespace camera_math {
// `from` turned towards `to` by at most max_radians, keeping its length.
// Opposite directions turn about the world's vertical axis (or, for
// vertical ones, about x).
glm::vec3 RotateTowards(const glm::vec3& from, const glm::vec3& to, float max_radians);
}  // namespace camera_math
