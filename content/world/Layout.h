#pragma once
// What a level's data says about its ground: where the player starts, where
// the enemies stand, the goal, the blocks that are its buildings and the
// other points the play needs. From them the world builder knows the field
// of play (kept flat and walkable), the lines of fire it keeps clear of
// cover and trees, and the paths it paints.
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/GameData.h"

namespace content::world {

struct Layout {
  glm::vec3 start{0.0f};
  std::vector<glm::vec3> enemies;
  glm::vec3 goal{0.0f};
  std::vector<Block> blocks;
  std::vector<glm::vec3> points;  // waypoints, pickups, the objective

  // Filled by Settle() from the above.
  glm::vec2 fieldLow{0.0f}, fieldHigh{0.0f};               // the flat field of play, on x and z
  std::vector<std::pair<glm::vec2, glm::vec2>> corridors;  // lines of fire
  std::vector<std::pair<glm::vec2, glm::vec2>> paths;      // trodden ways

  // Works out the field, the corridors and the paths.
  void Settle();
  // How far p lies outside the field (0 inside).
  float OutsideField(glm::vec2 p) const;
  // Nearest distance from p to anything the play needs: a key point, a
  // corridor, a block's footprint.
  float Clearance(glm::vec2 p) const;
  // Whether a thing of this radius may stand at p without blocking play.
  bool Free(glm::vec2 p, float radius) const { return Clearance(p) > radius + 1.5f; }
  glm::vec2 center() const { return (fieldLow + fieldHigh) * 0.5f; }
};

// The layout of a day level (and of any level of the same shape).
Layout LayoutOf(const DayLevel& level);

}  // namespace content::world
