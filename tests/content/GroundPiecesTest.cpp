// The ground is drawn in pieces, each with coarser stand-ins for the
// distance. Whatever level two neighbouring pieces are drawn at, they must
// meet without a gap, and no stand-in may leave a hole in its piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include <glm/geometric.hpp>

#include "content/GameData.h"
#include "content/world/Layout.h"
#include "content/world/Terrain.h"

namespace {

using Corner = std::tuple<float, float, float>;

struct Bounds {
  float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
};

Bounds BoundsOf(const ls::MeshData& m) {
  Bounds b;
  for (const ls::MeshVertex& v : m.vertices) {
    b.x0 = std::min(b.x0, v.position.x), b.x1 = std::max(b.x1, v.position.x);
    b.z0 = std::min(b.z0, v.position.z), b.z1 = std::max(b.z1, v.position.z);
  }
  return b;
}

// The corners on the piece's rim that some triangle uses.
std::set<Corner> Rim(const ls::MeshData& m, const Bounds& b) {
  std::set<Corner> rim;
  for (uint32_t i : m.indices) {
    const glm::vec3 p = m.vertices[i].position;
    if (p.x == b.x0 || p.x == b.x1 || p.z == b.z0 || p.z == b.z1) rim.insert({p.x, p.y, p.z});
  }
  return rim;
}

// The area the triangles cover seen from above.
float AreaFromAbove(const ls::MeshData& m) {
  float area = 0.0f;
  for (size_t k = 0; k + 2 < m.indices.size(); k += 3) {
    const glm::vec3 a = m.vertices[m.indices[k]].position,
                    b = m.vertices[m.indices[k + 1]].position,
                    c = m.vertices[m.indices[k + 2]].position;
    area += std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) * 0.5f;
  }
  return area;
}

TEST(GroundPiecesTest, EveryLevelKeepsTheRimWholeAndLeavesNoHole) {
  content::Load(content::DefaultDataFolder());
  const content::GameData& data = content::Data();
  // The hilliest of the day places, where a coarse piece strays the most.
  const auto hilliest =
      std::max_element(data.places.rescue.begin(), data.places.rescue.end(),
                       [](const auto& a, const auto& b) { return a.hills < b.hills; });
  const size_t index = size_t(hilliest - data.places.rescue.begin());
  content::world::Layout layout = content::world::LayoutOf(data.rescue.levels[index]);
  layout.Settle();
  const content::world::Terrain terrain = content::world::BuildTerrain(*hilliest, layout);

  const auto pieces = content::world::GroundPieces(terrain, 12);
  size_t fine = 0, coarse = 0, with_coarser = 0;
  for (const auto& piece : pieces) {
    const Bounds b = BoundsOf(*piece.mesh);
    const std::set<Corner> rim = Rim(*piece.mesh, b);
    const float area = AreaFromAbove(*piece.mesh);
    EXPECT_NEAR(area, (b.x1 - b.x0) * (b.z1 - b.z0), 0.01f * area);
    float from = 0.0f;
    for (const auto& level : piece.coarser) {
      SCOPED_TRACE("the piece at " + std::to_string(b.x0) + ", " + std::to_string(b.z0) + " from " +
                   std::to_string(level.from) + " m");
      EXPECT_EQ(Rim(*level.mesh, b), rim);
      EXPECT_NEAR(AreaFromAbove(*level.mesh), area, 0.01f * area);
      EXPECT_LT(level.mesh->triangleCount(), piece.mesh->triangleCount());
      EXPECT_GE(level.from, from) << "the stand-ins come in order of distance";
      from = level.from;
      fine += piece.mesh->triangleCount(), coarse += level.mesh->triangleCount();
    }
    with_coarser += !piece.coarser.empty();
  }
  // Most pieces have a stand-in, and a stand-in has well under half the triangles.
  EXPECT_GT(with_coarser, pieces.size() * 3 / 4);
  EXPECT_LT(coarse * 2, fine);
}

}  // namespace
