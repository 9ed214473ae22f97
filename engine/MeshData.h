#pragma once
// Geometry built in code: triangles whose corners carry their own colour.
// A world builder merges a level's static scenery into a few of these, so
// the renderer draws a whole village in a handful of calls.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace ls {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec3 color{1.0f};
  float detail = 0.0f;  // how strongly the generated surface grain shows, 0–1
  float glow = 0.0f;    // light of its own (a lit window, a lamp), 0–1
};

// Material of the faces added next.
struct Paint {
  glm::vec3 color{0.7f};
  float detail = 0.5f;
  float glow = 0.0f;
};

class MeshData {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles; empty: every three vertices are one

  // Faces wound counter-clockwise seen from outside (the side the normal points to).
  void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const Paint& paint);
  void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const Paint& paint);
  // A box of unit size centred on the origin, placed by `placement`.
  void AddBox(const glm::mat4& placement, const Paint& paint);
  // A box from its centre and size, turned `yaw` degrees about the vertical.
  void AddBox(glm::vec3 center, glm::vec3 size, float yaw, const Paint& paint);
  // An upright cylinder (or a cone when the radii differ) standing on `base`.
  void AddCylinder(glm::vec3 base, float bottom_radius, float top_radius, float height,
                   int segments, const Paint& paint, bool caps = true);
  // A rough ball: a low, jittered sphere (rocks, tree crowns) of `rings`
  // bands round `segments` sides.
  void AddBlob(glm::vec3 center, glm::vec3 radii, uint32_t seed, const Paint& paint, int rings = 3,
               int segments = 5);
  // A pitched roof: a prism over a w × d footprint whose top ridge runs along
  // the local x axis, `rise` above its base.
  void AddGableRoof(glm::vec3 base_center, float width, float depth, float rise, float yaw,
                    const Paint& roof, const Paint& gable);

  // The mesh cut into square pieces `side` metres across (by where each
  // triangle's middle lies), so that the pieces out of view need not be
  // drawn. Each piece is indexed: a corner used by several triangles of
  // it is stored, and shaded, once.
  std::vector<MeshData> Pieces(float side) const;

  // A stand-in for the distance: the mesh without its small parts. A part
  // is the triangles joined through corners in the same place (a box, a
  // pane, a blade of grass), and it is small when the middle one of its
  // bounds' three sides is under `size`: a sill or a post, not a pane.
  MeshData WithoutPartsUnder(float size) const;

  size_t triangleCount() const {
    return indices.empty() ? vertices.size() / 3 : indices.size() / 3;
  }
};

}  // namespace ls
