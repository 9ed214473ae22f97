/*
 * Builds meshes out of simple solids, and divides or thins finished ones. The Add methods append
 * loose triangles, three vertices each, and write no indices, so a mesh must have none while
 * solids are being added. Most faces go through AddTriangle and get a flat normal; cylinder sides
 * write their own smooth ones. Pieces and WithoutPartsUnder read either form, leave the source
 * alone and return meshes that are indexed.
 */
#include "engine/MeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace ls {
namespace {

MeshVertex Corner(glm::vec3 p, glm::vec3 n, const Paint& paint) {
  return {p, n, paint.color, paint.detail, paint.glow};
}

// Hashes positions for the map in WithoutPartsUnder. Keys that compare equal must hash alike, and
// -0 equals 0 although their bits differ, so 0 is added before the bits are read.
struct SamePlace {
  size_t operator()(const glm::vec3& p) const {
    const glm::vec3 q = p + glm::vec3(0.0f);  // -0 and 0 are one place
    uint32_t words[3];
    std::memcpy(words, &q, sizeof words);
    return (size_t(words[0]) * 73856093u) ^ (size_t(words[1]) * 19349663u) ^
           (size_t(words[2]) * 83492791u);
  }
};

// Repeatable value from 0 to 1, both ends included, taken from the low 24 bits of the mixed
// number.
float Hash01(uint32_t x) {
  x ^= x >> 16, x *= 0x7feb352dU, x ^= x >> 15, x *= 0x846ca68bU, x ^= x >> 16;
  return float(x & 0xffffff) / float(0xffffff);
}

}  // namespace

void MeshData::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const Paint& paint) {
  // Corner order decides the facing: a at the origin, b at z = 1 and c at x = 1 give a normal of
  // +y.
  glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  // A triangle with next to no area has no usable direction, so it gets an upward normal instead
  // of a division by zero.
  n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
  // The renderer's view is left-handed: seen from outside, these corners
  // turn clockwise on screen, as the primitives' faces do.
  for (glm::vec3 p : {a, b, c}) vertices.push_back(Corner(p, n, paint));
}

// Split along a to c, and each half takes its own normal, so four corners that are not in one
// plane show a crease.
void MeshData::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const Paint& paint) {
  AddTriangle(a, b, c, paint);
  AddTriangle(a, c, d, paint);
}

void MeshData::AddBox(const glm::mat4& placement, const Paint& paint) {
  glm::vec3 p[8];
  // The bits of i choose the signs of x, y and z: 5 is binary 101, so p[5] starts as (0.5, -0.5,
  // 0.5). Normals are computed from the placed corners, so uneven scaling does not skew them, but
  // a mirroring placement would turn the faces inwards.
  for (int i = 0; i < 8; ++i)
    p[i] = glm::vec3(placement * glm::vec4(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                           i & 4 ? 0.5f : -0.5f, 1.0f));
  // Each face's corners counter-clockwise seen from outside (y up, z towards the viewer).
  AddQuad(p[1], p[3], p[7], p[5], paint);  // +x
  AddQuad(p[0], p[4], p[6], p[2], paint);  // -x
  AddQuad(p[2], p[6], p[7], p[3], paint);  // +y
  AddQuad(p[0], p[1], p[5], p[4], paint);  // -y
  AddQuad(p[4], p[5], p[7], p[6], paint);  // +z
  AddQuad(p[0], p[2], p[3], p[1], paint);  // -z
}

void MeshData::AddBox(glm::vec3 center, glm::vec3 size, float yaw, const Paint& paint) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
  if (yaw != 0.0f) m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
  // The scale is multiplied in last and so acts first: size runs along the box's own sides, which
  // are then turned by yaw degrees and moved to center.
  AddBox(glm::scale(m, size), paint);
}

void MeshData::AddCylinder(glm::vec3 base, float bottom_radius, float top_radius, float height,
                           int segments, const Paint& paint, bool caps) {
  const glm::vec3 top = base + glm::vec3(0, height, 0);
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.0f * float(M_PI) * float(s) / float(segments);
    const float a1 = 2.0f * float(M_PI) * float(s + 1) / float(segments);
    const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const glm::vec3 b0 = base + d0 * bottom_radius, b1 = base + d1 * bottom_radius;
    const glm::vec3 t0 = top + d0 * top_radius, t1 = top + d1 * top_radius;
    // Smooth sides: each corner's normal points out from the axis.
    const float lean = (bottom_radius - top_radius) / std::max(height, 1e-4f);
    // A narrowing side tilts its normals upwards: radii 2 and 1 over a height of 2 give a lean of
    // 0.5.
    const glm::vec3 n0 = glm::normalize(d0 + glm::vec3(0, lean, 0));
    const glm::vec3 n1 = glm::normalize(d1 + glm::vec3(0, lean, 0));
    if (top_radius > 1e-4f) {
      vertices.push_back(Corner(b0, n0, paint));
      vertices.push_back(Corner(t1, n1, paint));
      vertices.push_back(Corner(b1, n1, paint));
      vertices.push_back(Corner(b0, n0, paint));
      vertices.push_back(Corner(t0, n0, paint));
      vertices.push_back(Corner(t1, n1, paint));
    } else {
      // A top radius near zero makes a cone: one triangle per segment, as the second would have no
      // area. The tip takes the direction midway between its two neighbours' normals.
      vertices.push_back(Corner(b0, n0, paint));
      vertices.push_back(Corner(top, glm::normalize(n0 + n1), paint));
      vertices.push_back(Corner(b1, n1, paint));
    }
    if (caps) {
      // The top cap runs t1 to t0, the reverse of the base, so that it faces up while the base
      // faces down.
      if (top_radius > 1e-4f) AddTriangle(top, t1, t0, paint);
      AddTriangle(base, b0, b1, paint);
    }
  }
}

void MeshData::AddBlob(glm::vec3 center, glm::vec3 radii, uint32_t seed, const Paint& paint,
                       int rings, int segments) {
  rings = std::max(rings, 2), segments = std::max(segments, 3);
  // A corner's position depends only on ring, segment and seed, so cells that share a corner
  // compute the same point. Taking s modulo segments makes the last segment end on the first one's
  // corners, which closes the seam. Odd rings are turned by half a radian, and the push scales the
  // radii by 0.8 to 1.2.
  auto at = [&](int r, int s) {
    const float theta = float(M_PI) * float(r) / float(rings);
    const float phi =
        2.0f * float(M_PI) * float(s % segments) / float(segments) + (r % 2 ? 0.5f : 0.0f);
    // Poles stay whole; the rest of the surface is pushed in or out a little.
    const float jitter = r == 0 || r == rings
                             ? 1.0f
                             : 0.8f + 0.4f * Hash01(seed * 977u + uint32_t(r * 31 + s % segments));
    return center + radii * jitter *
                        glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                  std::sin(theta) * std::sin(phi));
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
      // In the first ring a and d meet at the pole, and in the last b and c do, so each of those
      // cells needs one triangle instead of two.
      if (r != 0) AddTriangle(a, d, b, paint);
      if (r != rings - 1) AddTriangle(d, c, b, paint);
    }
}

void MeshData::AddGableRoof(glm::vec3 base_center, float width, float depth, float rise, float yaw,
                            const Paint& roof, const Paint& gable) {
  const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1.0f), base_center), glm::radians(yaw),
                                  glm::vec3(0, 1, 0));
  auto p = [&](float x, float y, float z) { return glm::vec3(m * glm::vec4(x, y, z, 1.0f)); };
  const float hx = width * 0.5f, hz = depth * 0.5f;
  // The ridge runs along the width at height rise, and the slopes fall away to both sides of the
  // depth. No face closes the underside.
  const glm::vec3 a = p(-hx, 0, -hz), b = p(hx, 0, -hz), c = p(hx, 0, hz), d = p(-hx, 0, hz);
  const glm::vec3 r0 = p(-hx, rise, 0), r1 = p(hx, rise, 0);
  AddQuad(a, r0, r1, b, roof);  // the slope facing -z
  AddQuad(c, r1, r0, d, roof);  // the slope facing +z
  AddTriangle(a, d, r0, gable);
  AddTriangle(b, r1, c, gable);
}

// Sorts triangles into squares of the x-z plane, each side long, and returns one indexed mesh per
// square that has any, in order of x and then z. Triangles are never cut, so a piece can reach
// past its square. side must be above zero.
std::vector<MeshData> MeshData::Pieces(float side) const {
  // Corners alike in every respect are one corner of the piece, drawn once.
  struct Same {
    bool operator()(const MeshVertex& a, const MeshVertex& b) const {
      // Compares raw bytes, so here -0 and 0 are different. Hash reads the same bytes, which keeps
      // the two in agreement.
      return std::memcmp(&a, &b, sizeof(MeshVertex)) == 0;
    }
  };
  struct Hash {
    size_t operator()(const MeshVertex& v) const {
      uint32_t words[sizeof(MeshVertex) / 4];
      std::memcpy(words, &v, sizeof words);
      size_t h = 14695981039346656037ull;
      for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
      return h;
    }
  };
  struct Piece {
    MeshData mesh;
    std::map<uint32_t, uint32_t> renumbered;  // an indexed mesh's corners, shared in the piece
    std::unordered_map<MeshVertex, uint32_t, Hash, Same> alike;  // the same for loose triangles
  };
  std::map<std::pair<int, int>, Piece> pieces;
  const bool indexed = !indices.empty();
  const size_t corners = indexed ? indices.size() : vertices.size();
  auto corner = [&](size_t k) -> const MeshVertex& {
    return indexed ? vertices[indices[k]] : vertices[k];
  };
  for (size_t k = 0; k + 2 < corners; k += 3) {
    const glm::vec3 middle =
        (corner(k).position + corner(k + 1).position + corner(k + 2).position) / 3.0f;
    // The triangle's middle picks the square. floor keeps the squares even across zero: with side
    // 10, a middle at -3 falls in square -1 and one at 3 in square 0, where a plain cast would put
    // both in 0.
    Piece& piece = pieces[{int(std::floor(middle.x / side)), int(std::floor(middle.z / side))}];
    for (size_t c = 0; c < 3; ++c) {
      if (!indexed) {
        // The vertex count offered is the index the corner will have if it is new; a corner
        // already known keeps its earlier index and nothing is appended.
        auto [it, added] =
            piece.alike.try_emplace(corner(k + c), uint32_t(piece.mesh.vertices.size()));
        if (added) piece.mesh.vertices.push_back(corner(k + c));
        piece.mesh.indices.push_back(it->second);
        continue;
      }
      // Indexed corners are matched by their old index, not by content, so two alike corners with
      // separate indices stay separate.
      auto [it, added] =
          piece.renumbered.try_emplace(indices[k + c], uint32_t(piece.mesh.vertices.size()));
      if (added) piece.mesh.vertices.push_back(corner(k + c));
      piece.mesh.indices.push_back(it->second);
    }
  }
  std::vector<MeshData> out;
  for (auto& [key, piece] : pieces) out.push_back(std::move(piece.mesh));
  return out;
}

// Drops whole connected parts that are small in at least two directions. Corners are first joined
// into parts, then each part is measured, then the triangles of the larger ones are copied.
MeshData MeshData::WithoutPartsUnder(float size) const {
  const bool indexed = !indices.empty();
  const size_t corners = indexed ? indices.size() : vertices.size();
  auto vertex_of = [&](size_t k) { return indexed ? size_t(indices[k]) : k; };
  // Corners are joined into parts: through a triangle, and through sharing a place.
  std::vector<size_t> part(vertices.size());
  for (size_t i = 0; i < part.size(); ++i) part[i] = i;
  // Follows links to the corner that stands for the whole part, pointing corners on the way
  // further up so that later searches are shorter.
  auto root = [&](size_t i) {
    while (part[i] != i) i = part[i] = part[part[i]];
    return i;
  };
  auto join = [&](size_t a, size_t b) { part[root(a)] = root(b); };
  // Loose triangles repeat their corners, so only a shared place links neighbours there. Positions
  // must match exactly; a small gap keeps parts apart.
  std::unordered_map<glm::vec3, size_t, SamePlace> first_at;
  for (size_t i = 0; i < vertices.size(); ++i) {
    auto [it, added] = first_at.try_emplace(vertices[i].position, i);
    if (!added) join(i, it->second);
  }
  for (size_t k = 0; k + 2 < corners; k += 3) {
    join(vertex_of(k + 1), vertex_of(k));
    join(vertex_of(k + 2), vertex_of(k));
  }
  // Boxes are keyed by root, so all joins must be done first: a later one could change a part's
  // root. Each box starts as a single point and grows.
  std::unordered_map<size_t, std::pair<glm::vec3, glm::vec3>> bounds;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3 p = vertices[i].position;
    auto [it, added] = bounds.try_emplace(root(i), p, p);
    it->second.first = glm::min(it->second.first, p);
    it->second.second = glm::max(it->second.second, p);
  }
  auto small = [&](size_t i) {
    const auto& [low, high] = bounds.at(root(i));
    float sides[3] = {high.x - low.x, high.y - low.y, high.z - low.z};
    std::sort(sides, sides + 3);
    // The middle side decides. With size 0.5, a rod of 0.1 by 0.1 by 5 goes, while a sheet of 0.1
    // by 4 by 5 stays.
    return sides[1] < size;
  };
  MeshData kept;
  std::unordered_map<size_t, uint32_t> renumbered;
  for (size_t k = 0; k + 2 < corners; k += 3) {
    // One corner answers for the triangle, since its three corners were joined into one part.
    if (small(vertex_of(k))) continue;
    for (size_t c = 0; c < 3; ++c) {
      const size_t i = vertex_of(k + c);
      // Corners are numbered as they are first used, so those of dropped parts are left out; loose
      // corners are not merged here as they are in Pieces.
      auto [it, added] = renumbered.try_emplace(i, uint32_t(kept.vertices.size()));
      if (added) kept.vertices.push_back(vertices[i]);
      kept.indices.push_back(it->second);
    }
  }
  return kept;
}

}  // namespace ls
