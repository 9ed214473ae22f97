#pragma once
// Height grids for tests: ground shaped by a function of x and z.
#include <functional>
#include <memory>

#include "engine/HeightGrid.h"

namespace ls::testing {

inline std::shared_ptr<HeightGrid> Heights(glm::vec2 origin, int columns, int rows, float spacing,
                                           const std::function<float(float, float)>& height) {
  auto grid = std::make_shared<HeightGrid>();
  grid->origin = origin;
  grid->columns = columns;
  grid->rows = rows;
  grid->spacing = spacing;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      grid->heights.push_back(height(origin.x + float(i) * spacing, origin.y + float(j) * spacing));
  return grid;
}

}  // namespace ls::testing
