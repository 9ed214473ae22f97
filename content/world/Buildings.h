#pragma once
// The built things of a place, as geometry merged into one mesh and the
// solid boxes that stand for them in physics: houses, sheds and towers with
// walls, doors, windows and roofs; cover (crates, sandbags, barrels,
// vehicles, containers, walls); trees and rocks; lamps.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "content/GameData.h"
#include "content/PlaceData.h"
#include "engine/MeshData.h"

namespace content::world {

// A box that blocks: walking, navigation and shots.
struct SolidBox {
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  float yaw = 0.0f;  // degrees about the vertical
};

struct LampPlace {
  glm::vec3 position{0.0f};
  glm::vec3 color{1.0f, 0.78f, 0.45f};
  float range = 14.0f;
};

struct Scenery {
  ls::MeshData mesh;
  std::vector<SolidBox> solids;
  std::vector<LampPlace> lamps;
  bool night = false;  // windows lit, lamps on
};

enum class CoverKind {
  Crate,
  CrateStack,
  Sandbags,
  Barrel,
  Barrels,
  Car,
  Truck,
  Container,
  Wall,
  Barrier,
  HayBale,
  Tent
};

// One of the level's blocks as a building of the kind of place: its walls
// fill the block (whose box stays its collider, made by the caller); the
// door faces `facing` (a direction on the ground). An enterable block is
// open instead: a doorway, a hall with a stair round its walls up through
// the roof, a flat roof with a parapet to stand on; it adds its own solid
// boxes (walls, floor, steps, landings, roof), and the caller makes none.
void AddBuilding(Scenery& s, const Block& block, PlaceKind kind, uint32_t seed, glm::vec3 facing);
// A building beyond the field, standing on ground whose lowest point under
// it is `ground`: it adds its own solid box.
void AddBackdropBuilding(Scenery& s, glm::vec3 base, glm::vec3 size, float yaw, PlaceKind kind,
                         uint32_t seed, float ground);
// Cover standing on `base` (its solid boxes included).
void AddCover(Scenery& s, CoverKind kind, glm::vec3 base, float yaw, uint32_t seed);
void AddTree(Scenery& s, PlaceKind kind, glm::vec3 base, uint32_t seed, bool solid);
void AddRock(Scenery& s, glm::vec3 base, float size, uint32_t seed, bool solid);
// A lamp on a post; lit at night.
void AddLampPost(Scenery& s, glm::vec3 base);
// The kinds of cover a kind of place has most.
std::vector<CoverKind> CoverOf(PlaceKind kind);

}  // namespace content::world
