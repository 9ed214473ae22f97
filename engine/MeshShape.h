#pragma once
// What an object looks like: one generated primitive with a flat colour.
// The desktop renderer draws these; the headless runner ignores them.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace ls {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane };

class MeshShape : public Component {
 public:
  Primitive primitive = Primitive::Box;
  glm::vec3 size{1.0f};  // in the object's local space, before its scale
  glm::vec4 color{0.7f, 0.7f, 0.7f, 1.0f};
  static void Describe(ClassBuilder<MeshShape>& c);
};

}  // namespace ls
