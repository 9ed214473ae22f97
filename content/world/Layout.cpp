#include "content/world/Layout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/world/Noise.h"

namespace content::world {

void Layout::Settle() {
  glm::vec2 low = Ground(start), high = Ground(start);
  auto grow = [&](glm::vec2 p) { low = glm::min(low, p), high = glm::max(high, p); };
  for (const glm::vec3& e : enemies) grow(Ground(e));
  grow(Ground(goal));
  for (const glm::vec3& p : points) grow(Ground(p));
  for (const Block& b : blocks) {
    grow(Ground(b.position) - glm::vec2(b.size.x, b.size.z) * 0.5f);
    grow(Ground(b.position) + glm::vec2(b.size.x, b.size.z) * 0.5f);
  }
  // Room round everything, and well behind the start, where a player may
  // step back to take aim.
  fieldLow = low - glm::vec2(22.0f);
  fieldHigh = high + glm::vec2(22.0f);
  fieldLow.y = std::min(fieldLow.y, start.z - 34.0f);

  corridors.clear();
  paths.clear();
  const glm::vec2 s = Ground(start), g = Ground(goal);
  // The player's shots at each enemy and the enemies' at the player; an
  // enemy is also seen from the ground before it, where the player advances.
  for (const glm::vec3& e : enemies) {
    corridors.push_back({s, Ground(e)});
    corridors.push_back({Ground(e), g});
    corridors.push_back({Ground(e), Ground(e) - glm::vec2(0.0f, 40.0f)});
  }
  corridors.push_back({s, g});
  corridors.push_back({s, s - glm::vec2(0.0f, 36.0f)});
  for (const glm::vec3& p : points) corridors.push_back({s, Ground(p)});
  // A way from the start to the goal, bending through the points on it.
  paths.push_back({s, g});
  for (const Block& b : blocks) paths.push_back({Ground(b.position), g});
}

float Layout::OutsideField(glm::vec2 p) const {
  const glm::vec2 d = glm::max(glm::max(fieldLow - p, p - fieldHigh), glm::vec2(0.0f));
  return std::sqrt(d.x * d.x + d.y * d.y);
}

float Layout::Clearance(glm::vec2 p) const {
  float nearest = 1e9f;
  for (const auto& [a, b] : corridors) nearest = std::min(nearest, SegmentDistance(p, a, b));
  for (const glm::vec3& e : enemies) nearest = std::min(nearest, glm::length(p - Ground(e)) - 2.0f);
  for (const glm::vec3& q : points) nearest = std::min(nearest, glm::length(p - Ground(q)) - 1.0f);
  nearest = std::min(nearest, glm::length(p - Ground(goal)) - 3.0f);
  for (const Block& b : blocks) {
    const glm::vec2 half = glm::vec2(b.size.x, b.size.z) * 0.5f + glm::vec2(1.5f);
    const glm::vec2 d = glm::abs(p - Ground(b.position)) - half;
    const glm::vec2 outside = glm::max(d, glm::vec2(0.0f));
    nearest = std::min(nearest, std::sqrt(outside.x * outside.x + outside.y * outside.y) +
                                    std::min(std::max(d.x, d.y), 0.0f));
  }
  return nearest;
}

Layout LayoutOf(const DayLevel& level) {
  Layout layout;
  layout.start = level.playerStart;
  layout.enemies = level.enemies;
  layout.goal = level.goal;
  layout.blocks = level.scenery;
  // The route's waypoints, the pickups and the objective (LevelRoot puts
  // them there).
  for (int w = 1; w <= 3; ++w)
    layout.points.push_back(level.playerStart +
                            (level.goal - level.playerStart) * (float(w) / 4.0f));
  for (int t = 1; t <= 2; ++t)
    layout.points.push_back(level.playerStart +
                            (level.goal - level.playerStart) * (0.3f * float(t)) +
                            glm::vec3(3, 0, 0));
  layout.points.push_back(level.playerStart + glm::vec3(-3, 0, 2));
  layout.points.push_back(level.goal + glm::vec3(-4, 0, 0));
  layout.Settle();
  return layout;
}

}  // namespace content::world
