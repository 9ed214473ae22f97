// Far off, a mesh may leave out its small parts: a part is the triangles
// joined through corners in the same place, and it is small by the middle
// of its three sides, so a sill or a post goes and a pane stays.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/MeshData.h"

namespace {

using Place = std::tuple<float, float, float>;

// Every corner place the triangles use.
std::set<Place> PlacesOf(const ls::MeshData& m) {
  std::set<Place> places;
  const size_t corners = m.indices.empty() ? m.vertices.size() : m.indices.size();
  for (size_t k = 0; k < corners; ++k) {
    const glm::vec3 p = m.vertices[m.indices.empty() ? k : m.indices[k]].position;
    places.insert({p.x, p.y, p.z});
  }
  return places;
}

// Round a point 10 m from the world's origin: a wall with a pane on its
// face and a small stone set on its top corner (one part with it, for they
// share that corner); with `small`, a sill under the pane, a blade of grass
// and a post in front.
ls::MeshData Facade(bool small) {
  ls::MeshData m;
  const ls::Paint paint;
  const glm::vec3 o(10.0f, 0.0f, 10.0f);
  m.AddBox(o + glm::vec3(0, 1.5f, 0), {4.0f, 3.0f, 0.3f}, 0.0f, paint);
  m.AddQuad(o + glm::vec3(-0.55f, 1.0f, 0.16f), o + glm::vec3(0.55f, 1.0f, 0.16f),
            o + glm::vec3(0.55f, 2.3f, 0.16f), o + glm::vec3(-0.55f, 2.3f, 0.16f), paint);
  const glm::vec3 corner = o + glm::vec3(2.0f, 3.0f, 0.15f);
  m.AddTriangle(corner, corner + glm::vec3(-0.1f, 0, 0), corner + glm::vec3(0, 0.1f, 0), paint);
  if (!small) return m;
  m.AddBox(o + glm::vec3(0, 0.95f, 0.2f), {1.2f, 0.04f, 0.12f}, 0.0f, paint);
  m.AddTriangle(o + glm::vec3(2.5f, 0, 1), o + glm::vec3(2.6f, 0, 1), o + glm::vec3(2.55f, 0.4f, 1),
                paint);
  m.AddBox(o + glm::vec3(-2.5f, 1.0f, 1.0f), {0.15f, 2.0f, 0.15f}, 0.0f, paint);
  return m;
}

TEST(MeshDataTest, LeavesOutTheSmallPartsAndKeepsTheRestAsItWas) {
  const ls::MeshData facade = Facade(true), large = Facade(false);
  ASSERT_EQ(large.triangleCount(), 15u);
  ASSERT_EQ(facade.triangleCount(), 15u + 12u + 1u + 12u);
  // Loose triangles, and the same as an indexed piece, lose the same parts.
  const std::vector<ls::MeshData> pieces = facade.Pieces(100.0f);
  ASSERT_EQ(pieces.size(), 1u);
  for (const ls::MeshData& mesh : {facade, pieces.front()}) {
    SCOPED_TRACE(mesh.indices.empty() ? "loose triangles" : "an indexed piece");
    const ls::MeshData kept = mesh.WithoutPartsUnder(0.3f);
    EXPECT_EQ(kept.triangleCount(), large.triangleCount());
    EXPECT_EQ(PlacesOf(kept), PlacesOf(large)) << "no corner moved, none of the small parts kept";
    for (uint32_t i : kept.indices) ASSERT_LT(i, kept.vertices.size());
  }
  // Nothing is small under a hair; everything is under the wall's height.
  EXPECT_EQ(facade.WithoutPartsUnder(0.01f).triangleCount(), facade.triangleCount());
  EXPECT_EQ(facade.WithoutPartsUnder(5.0f).triangleCount(), 0u);
}

}  // namespace
