#pragma once
// Colliders and contacts as behaviours see them. The simulation behind them
// plugs into the frame as a PhysicsSystem (Engine.h).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace ls {

class Collider : public Component {
 public:
  bool isTrigger = false;
  static void Describe(ClassBuilder<Collider>& c);
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace ls
