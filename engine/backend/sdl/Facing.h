#pragma once
// Triangles sorted by the way they face, so that those the eye is behind can
// be left out before software GL sets each of them up only to cull it.
#include <vector>

#include <glm/vec3.hpp>

namespace ls {

// Triangles one after the other in a mesh's indices that face about the
// same way, the nearest the way they face first (by their least
// dot(normal, corner)): the eye is behind all those past some point. Without
// a normal they face every way and are always drawn.
struct Facing {
  glm::vec3 normal{0.0f};
  std::vector<float> fronts;  // each triangle's least dot(normal, corner), rising
  float slack = 0.0f;         // how far their own normals stray from `normal`
  glm::vec3 center{0.0f};     // a ball about their corners
  float radius = 0.0f;
  int first = 0, count = 0;  // their indices
  // How many of the indices from `first` hold every triangle the eye may
  // be in front of.
  int SeenFrom(const glm::vec3& eye) const;
};

// Reorders the triangles of `indices` (three corners each, into
// `positions`) into runs that face alike and returns the runs. Triangles
// whose way is shared by too few to be worth a test come first, as one run
// facing every way; then those facing up, those facing sideways round the
// compass, and those facing down, each run sorted as above. A triangle
// faces the side its corners wind anticlockwise about, as seen from there.
std::vector<Facing> SortByFacing(const std::vector<glm::vec3>& positions,
                                 std::vector<unsigned>* indices);

}  // namespace ls
