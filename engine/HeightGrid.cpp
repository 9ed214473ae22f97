/*
 * Interpolates ground height between grid corners and finds the extremes, giving 0 for an empty
 * grid.
 */
#include "engine/HeightGrid.h"

#include <algorithm>
#include <cmath>

namespace ls {

float HeightGrid::At(float x, float z) const {
  if (columns < 2 || rows < 2) return heights.empty() ? 0.0f : heights[0];
  // With 5 columns gx stops at 3.9999, so i is at most 3 and corner i + 1 still exists.
  const float gx = std::clamp((x - origin.x) / spacing, 0.0f, float(columns - 1) - 1e-4f);
  const float gz = std::clamp((z - origin.y) / spacing, 0.0f, float(rows - 1) - 1e-4f);
  const int i = int(gx), j = int(gz);
  const float u = gx - float(i), v = gz - float(j);
  const float h00 = Corner(i, j), h11 = Corner(i + 1, j + 1);
  // Picks the triangle through (i + 1, j) or the one through (i, j + 1); on the diagonal, u = v,
  // both formulas agree, so the ground has no step there.
  if (u >= v) return h00 + (Corner(i + 1, j) - h00) * u + (h11 - Corner(i + 1, j)) * v;
  return h00 + (Corner(i, j + 1) - h00) * v + (h11 - Corner(i, j + 1)) * u;
}

float HeightGrid::Lowest() const {
  return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end());
}
float HeightGrid::Highest() const {
  return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end());
}

}  // namespace ls
