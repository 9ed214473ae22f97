// Triangles sorted by the way they face: what is left out of a run the eye
// is behind, and from afar much of a village is.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/MeshData.h"
#include "engine/backend/sdl/Facing.h"

namespace {

using Triangle = std::array<unsigned, 3>;

// Houses turned every which way (boxes, roofs, a rock), a sliver with no
// area and a few odd triangles: as positions and indices.
struct Village {
  std::vector<glm::vec3> positions;
  std::vector<unsigned> indices;
};

Village Build() {
  ls::MeshData m;
  const ls::Paint paint;
  std::mt19937 dice(7);
  std::uniform_real_distribution<float> across(-60.0f, 60.0f), turn(0.0f, 360.0f);
  for (int i = 0; i < 12; ++i) {
    const glm::vec3 at(across(dice), 0.0f, across(dice));
    const float yaw = i < 4 ? 0.0f : turn(dice);  // some square to the axes
    m.AddBox(at + glm::vec3(0, 3, 0), {8, 6, 6}, yaw, paint);
    m.AddBox(at + glm::vec3(0, 1, 3.2f), {1, 2, 0.3f}, yaw, paint);
    m.AddGableRoof(at + glm::vec3(0, 6, 0), 8.6f, 6.6f, 2.0f, yaw, paint, paint);
  }
  m.AddBlob({5, 1, 5}, {2, 1, 2}, 3, paint);
  m.AddTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, paint);
  m.AddTriangle({3, 0, 3}, {4, 0, 3}, {3, 1, 3}, paint);
  Village v;
  for (const ls::MeshVertex& corner : m.vertices) v.positions.push_back(corner.position);
  for (unsigned i = 0; i < unsigned(m.vertices.size()); ++i) v.indices.push_back(i);
  return v;
}

std::vector<Triangle> Triangles(const std::vector<unsigned>& indices) {
  std::vector<Triangle> t;
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    t.push_back({indices[i], indices[i + 1], indices[i + 2]});
  std::sort(t.begin(), t.end());
  return t;
}

TEST(Facing, RunsHoldEveryTriangleOnceAndLeaveOutOnlyWhatTheEyeIsBehind) {
  const Village village = Build();
  std::vector<unsigned> sorted = village.indices;
  const std::vector<ls::Facing> runs = ls::SortByFacing(village.positions, &sorted);
  EXPECT_EQ(Triangles(sorted), Triangles(village.indices));
  ASSERT_FALSE(runs.empty());
  int next = 0;
  for (const ls::Facing& run : runs) {
    EXPECT_EQ(run.first, next);
    next = run.first + run.count;
  }
  EXPECT_EQ(next, int(sorted.size()));

  // Eyes in the street, on roofs, inside a house, far off and high above.
  std::mt19937 dice(11);
  std::uniform_real_distribution<float> across(-300.0f, 300.0f), height(0.2f, 40.0f);
  std::vector<glm::vec3> eyes = {{0, 1.7f, 0}, {0, 500, 0}, {900, 2, -40}};
  for (int i = 0; i < 300; ++i) eyes.push_back({across(dice), height(dice), across(dice)});
  for (const glm::vec3& eye : eyes)
    for (const ls::Facing& run : runs) {
      const int seen = run.SeenFrom(eye);
      ASSERT_EQ(seen % 3, 0);
      for (int k = run.first + seen; k < run.first + run.count; k += 3) {
        const glm::vec3& a = village.positions[sorted[size_t(k)]];
        const glm::vec3& b = village.positions[sorted[size_t(k) + 1]];
        const glm::vec3& c = village.positions[sorted[size_t(k) + 2]];
        ASSERT_LE(glm::dot(glm::cross(b - a, c - a), eye - a), 1e-3f)
            << "a triangle the eye at " << eye.x << ", " << eye.y << ", " << eye.z
            << " sees was left out";
      }
    }
}

TEST(Facing, FromAfarAboutHalfIsLeftOut) {
  const Village village = Build();
  std::vector<unsigned> sorted = village.indices;
  const std::vector<ls::Facing> runs = ls::SortByFacing(village.positions, &sorted);
  for (const glm::vec3& eye : {glm::vec3(400, 20, 30), glm::vec3(-250, 8, -300)}) {
    int left_out = 0;
    for (const ls::Facing& run : runs) left_out += run.count - run.SeenFrom(eye);
    EXPECT_GT(left_out, int(sorted.size()) * 35 / 100);
  }
}

}  // namespace
