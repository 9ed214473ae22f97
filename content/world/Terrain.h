#pragma once
// The ground of a place: a height grid for its collider and navigation, and
// the mesh that shows it. The field of play lies level (its height 0, where
// the levels' data puts everyone); round it the ground rises into hills of
// the place's height, with rock on the steep, or falls to the sea at a port.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "content/PlaceData.h"
#include "content/world/Layout.h"
#include "engine/HeightGrid.h"
#include "engine/MeshData.h"
#include "engine/MeshShape.h"

namespace content::world {

struct Terrain {
  std::shared_ptr<ls::HeightGrid> grid;
  std::shared_ptr<ls::MeshData> mesh;
  bool water = false;  // a sea along one side
  float waterLevel = -1.4f;
  float seaSide = 1.0f;  // +1: beyond the field's high x; -1: beyond its low x
  float seaEdge = 0.0f;  // x of the quay's edge
};

// Colours of a kind of place.
struct Palette {
  glm::vec3 field;  // the ground of the field of play
  glm::vec3 wild;   // the ground beyond it
  glm::vec3 wildDry;
  glm::vec3 path;
  glm::vec3 rock;
};
Palette PaletteOf(PlaceKind kind);

Terrain BuildTerrain(const LevelPlace& place, const Layout& layout);

// Pixels a metre spans one metre away in a 60° view 720 pixels high: the
// view the stand-ins for the distance are worked out for (the renderer
// scales their distances to the view it draws).
constexpr float kPixelsPerMetre = 623.5f;

// The ground's mesh in square pieces of `cells` grid cells a side, so that
// the pieces out of view need not be drawn, each with coarser stand-ins for
// the distance: every second and every fourth corner inside, the rim kept
// whole so that pieces of any two levels meet without a gap. A stand-in
// takes over where its largest error spans under about five pixels.
struct GroundPiece {
  std::shared_ptr<ls::MeshData> mesh;
  std::vector<ls::MeshShape::Coarser> coarser;
};
std::vector<GroundPiece> GroundPieces(const Terrain& terrain, int cells);

}  // namespace content::world
