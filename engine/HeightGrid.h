#pragma once
// Ground heights on a square grid, for a terrain's collider and the
// navigation surface built on it. Corner (i, j) stands at
// origin + (i × spacing, height, j × spacing) in its object's space.
#include <vector>

#include <glm/vec2.hpp>

namespace ls {

struct HeightGrid {
  int columns = 0;  // corners along x
  int rows = 0;     // corners along z
  float spacing = 1.0f;
  glm::vec2 origin{0.0f};      // x and z of corner (0, 0)
  std::vector<float> heights;  // row by row: heights[j * columns + i]

  float Corner(int i, int j) const { return heights[size_t(j) * size_t(columns) + size_t(i)]; }
  // The height between corners, as the two triangles of its cell slope
  // (each cell split from (i, j) to (i + 1, j + 1)); clamped at the edges.
  float At(float x, float z) const;
  float Lowest() const;
  float Highest() const;
  float width() const { return float(columns - 1) * spacing; }
  float depth() const { return float(rows - 1) * spacing; }
};

}  // namespace ls
