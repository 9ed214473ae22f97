/*
 * Makes a shape's primitive, size and inFront reachable by name, and gives the primitive's values
 * their names; the other fields are not described.
 */
#include "engine/MeshShape.h"

#include "engine/Register.h"

LS_ENUM_NAMES(ls::Primitive, {"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3},
              {"Plane", 4}, {"Mesh", 5});

namespace ls {

void MeshShape::Describe(ClassBuilder<MeshShape>& c) {
  c("primitive", &MeshShape::primitive)("size", &MeshShape::size)("inFront", &MeshShape::inFront);
}
LS_REGISTER_CLASS(MeshShape);

}  // namespace ls
