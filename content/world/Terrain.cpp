#include "content/world/Terrain.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/world/Noise.h"

namespace content::world {

Palette PaletteOf(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Port:
      return {{0.52f, 0.52f, 0.5f},
              {0.36f, 0.46f, 0.27f},
              {0.52f, 0.5f, 0.34f},
              {0.38f, 0.38f, 0.38f},
              {0.45f, 0.43f, 0.4f}};
    case PlaceKind::Compound:
      return {{0.62f, 0.52f, 0.38f},
              {0.55f, 0.5f, 0.33f},
              {0.66f, 0.56f, 0.38f},
              {0.5f, 0.42f, 0.3f},
              {0.5f, 0.44f, 0.38f}};
    case PlaceKind::CityBlock:
      return {{0.44f, 0.43f, 0.42f},
              {0.36f, 0.44f, 0.28f},
              {0.48f, 0.47f, 0.34f},
              {0.24f, 0.24f, 0.25f},
              {0.46f, 0.45f, 0.43f}};
    case PlaceKind::Farm:
      return {{0.4f, 0.52f, 0.24f},
              {0.38f, 0.5f, 0.22f},
              {0.66f, 0.6f, 0.3f},
              {0.5f, 0.4f, 0.27f},
              {0.47f, 0.45f, 0.42f}};
    case PlaceKind::Quarry:
      return {{0.55f, 0.52f, 0.47f},
              {0.45f, 0.46f, 0.36f},
              {0.58f, 0.55f, 0.48f},
              {0.48f, 0.44f, 0.38f},
              {0.6f, 0.58f, 0.54f}};
    case PlaceKind::Desert:
      return {{0.78f, 0.66f, 0.45f},
              {0.8f, 0.68f, 0.46f},
              {0.86f, 0.75f, 0.54f},
              {0.66f, 0.54f, 0.38f},
              {0.62f, 0.48f, 0.36f}};
    case PlaceKind::ForestCamp:
      return {{0.3f, 0.42f, 0.2f},
              {0.24f, 0.36f, 0.17f},
              {0.4f, 0.42f, 0.24f},
              {0.42f, 0.33f, 0.22f},
              {0.42f, 0.42f, 0.4f}};
    case PlaceKind::Village:
    default:
      return {{0.4f, 0.54f, 0.26f},
              {0.35f, 0.5f, 0.24f},
              {0.6f, 0.58f, 0.32f},
              {0.55f, 0.45f, 0.32f},
              {0.5f, 0.48f, 0.45f}};
  }
}

Terrain BuildTerrain(const LevelPlace& place, const Layout& layout) {
  Terrain terrain;
  const uint32_t seed = place.seed;
  terrain.water = place.kind == PlaceKind::Port;
  terrain.seaSide = (seed & 1) ? 1.0f : -1.0f;
  terrain.seaEdge = terrain.seaSide > 0 ? layout.fieldHigh.x : layout.fieldLow.x;

  // The grid reaches well past the field, so the hills close the view.
  const float margin = 85.0f;
  const glm::vec2 low = layout.fieldLow - glm::vec2(margin);
  const glm::vec2 high = layout.fieldHigh + glm::vec2(margin);
  const float spacing = std::max(4.0f, std::max(high.x - low.x, high.y - low.y) / 110.0f);
  auto grid = std::make_shared<ls::HeightGrid>();
  grid->spacing = spacing;
  grid->origin = low;
  grid->columns = int(std::ceil((high.x - low.x) / spacing)) + 1;
  grid->rows = int(std::ceil((high.y - low.y) / spacing)) + 1;
  grid->heights.resize(size_t(grid->columns) * size_t(grid->rows));

  const float hills = place.hills;
  auto height_at = [&](glm::vec2 p) {
    const float outside = layout.OutsideField(p);
    if (terrain.water && (p.x - terrain.seaEdge) * terrain.seaSide > 0.0f) {
      // The quay drops sheer into the sea, whose floor sinks away.
      const float out = (p.x - terrain.seaEdge) * terrain.seaSide;
      return -3.5f - 3.0f * Smoothstep(0.0f, 60.0f, out);
    }
    // Hills: broad swells, with ridges where the ground is highest.
    const float rise = Smoothstep(0.0f, 55.0f, outside);
    const float swell = Fbm(p * 0.011f, seed, 4);
    const float ridge = 1.0f - std::fabs(Fbm(p * 0.027f, seed + 7u, 3) * 2.0f - 1.0f);
    // The field itself lies level: the navigation surface the enemies walk
    // is the mission's shared ground at height 0.
    return rise * hills * (0.35f + 0.9f * swell) + rise * rise * ridge * hills * 0.35f;
  };
  for (int j = 0; j < grid->rows; ++j)
    for (int i = 0; i < grid->columns; ++i)
      grid->heights[size_t(j) * size_t(grid->columns) + size_t(i)] =
          height_at(low + glm::vec2(float(i), float(j)) * spacing);

  // The mesh: one corner per grid corner, coloured by the ground there.
  const Palette palette = PaletteOf(place.kind);
  auto mesh = std::make_shared<ls::MeshData>();
  mesh->vertices.reserve(grid->heights.size());
  for (int j = 0; j < grid->rows; ++j)
    for (int i = 0; i < grid->columns; ++i) {
      const glm::vec2 p = low + glm::vec2(float(i), float(j)) * spacing;
      const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, grid->columns - 1);
      const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, grid->rows - 1);
      const float dx = (grid->Corner(i1, j) - grid->Corner(i0, j)) / (float(i1 - i0) * spacing);
      const float dz = (grid->Corner(i, j1) - grid->Corner(i, j0)) / (float(j1 - j0) * spacing);
      const glm::vec3 normal = glm::normalize(glm::vec3(-dx, 1.0f, -dz));
      const float h = grid->Corner(i, j);
      const float outside = layout.OutsideField(p);
      const float wildness = Smoothstep(0.0f, 14.0f, outside);
      const float patch = Fbm(p * 0.05f, seed + 11u, 3);
      glm::vec3 wild = glm::mix(palette.wild, palette.wildDry, Smoothstep(0.35f, 0.75f, patch));
      if (place.kind == PlaceKind::Farm && outside > 6.0f && outside < 70.0f && normal.y > 0.93f) {
        // Fields in strips beyond the yard.
        const int strip = int(std::floor((p.x + p.y * 0.3f) / 9.0f));
        if (Lattice(strip, 0, seed) > 0.45f)
          wild = glm::mix(palette.wildDry, glm::vec3(0.7f, 0.62f, 0.3f), 0.5f) *
                 (0.9f + 0.2f * std::fabs(std::sin(p.x * 1.6f)));
      }
      glm::vec3 field = palette.field * (0.9f + 0.2f * patch);
      if (place.kind == PlaceKind::CityBlock || place.kind == PlaceKind::Port) {
        // Paved: slabs in rows, and roads.
        const float road_x =
            std::fabs(std::fmod(std::fabs(p.x - layout.center().x) + 30.0f, 60.0f) - 30.0f);
        if (road_x > 25.0f) field = palette.path;
      }
      glm::vec3 color = glm::mix(field, wild, wildness);
      // Trodden paths across the field.
      float path = 1e9f;
      for (const auto& [a, b] : layout.paths) path = std::min(path, SegmentDistance(p, a, b));
      color = glm::mix(color, palette.path * (0.9f + 0.2f * patch),
                       (1.0f - Smoothstep(1.5f, 3.5f, path)) * (1.0f - wildness) * 0.85f);
      // Rock where it is steep, and bare under the sea.
      color = glm::mix(color, palette.rock * (0.85f + 0.3f * patch),
                       Smoothstep(0.82f, 0.62f, normal.y));
      if (terrain.water && h < terrain.waterLevel + 0.5f)
        color = glm::mix(palette.rock, glm::vec3(0.55f, 0.5f, 0.38f), 0.5f);
      // Higher ground catches more light.
      color *= 0.92f + 0.1f * Smoothstep(0.0f, std::max(hills, 1.0f), h);
      mesh->vertices.push_back({glm::vec3(p.x, h, p.y), normal, color, 0.6f, 0.0f});
    }
  for (int j = 0; j + 1 < grid->rows; ++j)
    for (int i = 0; i + 1 < grid->columns; ++i) {
      const uint32_t a = uint32_t(j * grid->columns + i), b = a + 1,
                     c = uint32_t((j + 1) * grid->columns + i + 1), d = c - 1;
      // Split as the collider is: from (i, j) to (i + 1, j + 1).
      mesh->indices.insert(mesh->indices.end(), {a, c, b, a, d, c});
    }
  terrain.grid = grid;
  terrain.mesh = mesh;
  return terrain;
}

namespace {

// Where a piece is cut along one axis, from corner a to corner b: every
// `step` corners, no cell narrower than two (a cell of the rim is a fan
// round its middle corner).
std::vector<int> Cuts(int a, int b, int step) {
  std::vector<int> cuts;
  for (int x = a; x < b; x += step) cuts.push_back(x);
  if (step > 1 && cuts.size() > 1 && b - cuts.back() < 2) cuts.pop_back();
  cuts.push_back(b);
  return cuts;
}

// The piece of the ground over corners [i0, i1] × [j0, j1] with every
// `step`-th corner inside and every corner on its rim. `error` is the most
// the coarse surface strays from the fine one, a full change of colour
// counting as a few metres.
ls::MeshData GroundLevel(const Terrain& terrain, int i0, int i1, int j0, int j1, int step,
                         float* error) {
  const ls::HeightGrid& grid = *terrain.grid;
  const std::vector<ls::MeshVertex>& all = terrain.mesh->vertices;
  ls::MeshData piece;
  std::unordered_map<int, uint32_t> used;  // grid corner → the piece's
  auto corner = [&](int i, int j) {
    const int k = j * grid.columns + i;
    auto [it, added] = used.try_emplace(k, uint32_t(piece.vertices.size()));
    if (added) piece.vertices.push_back(all[size_t(k)]);
    return it->second;
  };
  constexpr float kColourMetres = 3.0f;
  *error = 0.0f;
  const std::vector<int> xs = Cuts(i0, i1, step), zs = Cuts(j0, j1, step);
  for (size_t b = 0; b + 1 < zs.size(); ++b)
    for (size_t a = 0; a + 1 < xs.size(); ++a) {
      const int xa = xs[a], xb = xs[a + 1], za = zs[b], zb = zs[b + 1];
      // How far the cell's fine corners lie from its coarse surface.
      for (int j = za; j <= zb; ++j)
        for (int i = xa; i <= xb; ++i) {
          const float u = float(i - xa) / float(xb - xa), v = float(j - za) / float(zb - za);
          auto blend = [&](auto at) {
            return (at(xa, za) * (1 - u) + at(xb, za) * u) * (1 - v) +
                   (at(xa, zb) * (1 - u) + at(xb, zb) * u) * v;
          };
          const auto& here = all[size_t(j * grid.columns + i)];
          const float h = blend([&](int x, int z) { return grid.Corner(x, z); });
          const glm::vec3 c =
              blend([&](int x, int z) { return all[size_t(z * grid.columns + x)].color; });
          *error = std::max({*error, std::fabs(here.position.y - h),
                             glm::length(here.color - c) * kColourMetres});
        }
      const bool left = xa == i0, right = xb == i1, near = za == j0, far = zb == j1;
      if (step == 1 || !(left || right || near || far)) {
        // Split as the collider is: from (xa, za) to (xb, zb).
        const uint32_t p = corner(xa, za), q = corner(xb, za), r = corner(xb, zb),
                       t = corner(xa, zb);
        piece.indices.insert(piece.indices.end(), {p, r, q, p, t, r});
        continue;
      }
      // On the rim: a fan round the middle, through every corner of the rim.
      std::vector<uint32_t> ring;
      for (int i = xa; i < xb; i = near ? i + 1 : xb) ring.push_back(corner(i, za));
      for (int j = za; j < zb; j = right ? j + 1 : zb) ring.push_back(corner(xb, j));
      for (int i = xb; i > xa; i = far ? i - 1 : xa) ring.push_back(corner(i, zb));
      for (int j = zb; j > za; j = left ? j - 1 : za) ring.push_back(corner(xa, j));
      const uint32_t middle = corner((xa + xb) / 2, (za + zb) / 2);
      for (size_t k = 0; k < ring.size(); ++k)
        piece.indices.insert(piece.indices.end(), {middle, ring[k], ring[(k + 1) % ring.size()]});
    }
  return piece;
}

}  // namespace

std::vector<GroundPiece> GroundPieces(const Terrain& terrain, int cells) {
  // The error, in pixels, a stand-in may show.
  constexpr float kTolerance = 5.0f;
  // Nor does a stand-in come nearer than this, whatever its error.
  constexpr float kNearest[] = {0.0f, 35.0f, 80.0f};
  const ls::HeightGrid& grid = *terrain.grid;
  std::vector<GroundPiece> pieces;
  for (int j0 = 0; j0 + 1 < grid.rows; j0 += cells)
    for (int i0 = 0; i0 + 1 < grid.columns; i0 += cells) {
      const int i1 = std::min(i0 + cells, grid.columns - 1),
                j1 = std::min(j0 + cells, grid.rows - 1);
      GroundPiece piece;
      float error = 0.0f;
      piece.mesh = std::make_shared<ls::MeshData>(GroundLevel(terrain, i0, i1, j0, j1, 1, &error));
      if (i1 - i0 >= 2 && j1 - j0 >= 2)
        for (int level : {1, 2}) {
          auto coarse = std::make_shared<ls::MeshData>(
              GroundLevel(terrain, i0, i1, j0, j1, 2 << (level - 1), &error));
          const float nearest = piece.coarser.empty()
                                    ? kNearest[level]
                                    : std::max(kNearest[level], piece.coarser.back().from);
          piece.coarser.push_back(
              {std::move(coarse), std::max(nearest, error * kPixelsPerMetre / kTolerance)});
        }
      pieces.push_back(std::move(piece));
    }
  return pieces;
}

}  // namespace content::world
