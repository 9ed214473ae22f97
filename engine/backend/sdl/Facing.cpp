#include "engine/backend/sdl/Facing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

namespace ls {
namespace {

// Fewer triangles facing one way than this are drawn whatever the eye.
constexpr size_t kFewest = 4;
// Ways are told apart to about a degree.
constexpr float kSteps = 64.0f;

}  // namespace

int Facing::SeenFrom(const glm::vec3& eye) const {
  if (normal == glm::vec3(0.0f)) return count;
  // Each triangle's own normal strays from `normal` by at most `slack`,
  // and each corner is within the ball: the eye can be in front of a
  // triangle only if it is at most this much behind its front along
  // `normal`.
  const float reach = slack * (glm::distance(eye, center) + radius) + 1e-4f;
  const auto past = std::upper_bound(fronts.begin(), fronts.end(), glm::dot(normal, eye) + reach);
  return int(past - fronts.begin()) * 3;
}

std::vector<Facing> SortByFacing(const std::vector<glm::vec3>& positions,
                                 std::vector<unsigned>* indices) {
  const size_t triangles = indices->size() / 3;
  std::vector<glm::vec3> normals(triangles, glm::vec3(0.0f));
  std::map<std::tuple<int, int, int>, std::vector<size_t>> ways;
  std::vector<size_t> any_way;
  for (size_t t = 0; t < triangles; ++t) {
    const glm::vec3& a = positions[(*indices)[t * 3]];
    const glm::vec3& b = positions[(*indices)[t * 3 + 1]];
    const glm::vec3& c = positions[(*indices)[t * 3 + 2]];
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    if (!(length > 1e-12f)) {
      any_way.push_back(t);  // no area: no way of its own
      continue;
    }
    normals[t] = n / length;
    const glm::vec3 k = glm::round(normals[t] * kSteps);
    ways[{int(k.x), int(k.y), int(k.z)}].push_back(t);
  }
  struct Way {
    glm::vec3 normal;
    const std::vector<size_t>* members;
  };
  std::vector<Way> kept;
  for (const auto& [key, members] : ways) {
    if (members.size() < kFewest) {
      any_way.insert(any_way.end(), members.begin(), members.end());
      continue;
    }
    glm::vec3 sum(0.0f);
    for (size_t t : members) sum += normals[t];
    kept.push_back({glm::normalize(sum), &members});
  }
  // Up, then round the compass, then down: the ways seen from one place
  // then mostly lie side by side.
  auto order = [](const glm::vec3& n) {
    const float band = n.y > 0.7f ? 0.0f : n.y < -0.7f ? 2.0f : 1.0f;
    return std::pair(band, std::atan2(n.z, n.x));
  };
  std::sort(kept.begin(), kept.end(),
            [&](const Way& a, const Way& b) { return order(a.normal) < order(b.normal); });

  std::vector<unsigned> sorted;
  sorted.reserve(indices->size());
  std::vector<Facing> facings;
  auto add = [&](std::vector<size_t> members, const glm::vec3& normal) {
    Facing f;
    f.normal = normal;
    f.first = int(sorted.size());
    f.count = int(members.size() * 3);
    auto front = [&](size_t t) {
      float least = 1e30f;
      for (int i = 0; i < 3; ++i)
        least = std::min(least, glm::dot(normal, positions[(*indices)[t * 3 + size_t(i)]]));
      return least;
    };
    std::vector<std::pair<float, size_t>> by_front;
    for (size_t t : members) by_front.push_back({front(t), t});
    std::sort(by_front.begin(), by_front.end());
    glm::vec3 low(1e30f), high(-1e30f);
    for (const auto& [least, t] : by_front) {
      f.fronts.push_back(least);
      f.slack = std::max(f.slack, glm::length(normals[t] - normal));
      for (int i = 0; i < 3; ++i) {
        const unsigned corner = (*indices)[t * 3 + size_t(i)];
        sorted.push_back(corner);
        low = glm::min(low, positions[corner]), high = glm::max(high, positions[corner]);
      }
    }
    f.center = (low + high) * 0.5f;
    f.radius = glm::length(high - low) * 0.5f;
    facings.push_back(std::move(f));
  };
  if (!any_way.empty()) add(any_way, glm::vec3(0.0f));
  for (const Way& way : kept) add(*way.members, way.normal);
  *indices = std::move(sorted);
  return facings;
}

}  // namespace ls
