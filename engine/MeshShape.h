#pragma once
// What an object looks like: one generated primitive with a flat colour, or
// a mesh built in code whose corners carry their colours. The desktop
// renderer draws these; the headless runner ignores them.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/MeshData.h"

namespace ls {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane, Mesh };

class MeshShape : public Component {
 public:
  Primitive primitive = Primitive::Box;
  glm::vec3 size{1.0f};                     // in the object's local space, before its scale
  glm::vec4 color{0.7f, 0.7f, 0.7f, 1.0f};  // a mesh's corners are tinted by it
  // Primitive::Mesh: the geometry, shared and never changed once drawn (the
  // renderer keeps its copy on the GPU while the mesh lives).
  std::shared_ptr<const MeshData> mesh;
  // Cheaper stand-ins for `mesh`, in order of distance: each is drawn from
  // `from` metres between the eye and the mesh's bounds, as seen through a
  // 60° view (a scope's narrower view brings the mesh nearer).
  struct Coarser {
    std::shared_ptr<const MeshData> mesh;
    float from = 0.0f;
  };
  std::vector<Coarser> coarser;
  bool castsShadow = true;
  // Held in the hand of whoever looks through the camera it hangs under: drawn
  // over the world, so that it never sinks into a wall the player stands
  // against. Seen through any other camera it is drawn as anything else.
  bool inFront = false;
  static void Describe(ClassBuilder<MeshShape>& c);
};

}  // namespace ls
