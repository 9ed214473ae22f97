/*
 * Turns a place's data and the level's layout into scene objects under one root. BuildPlace runs
 * it all: it settles the layout, builds the terrain, then hands a single Scenery to the Add
 * functions in turn, and each appends to its shared mesh, solid boxes and lamps. Only when all
 * have run is the mesh cut into drawn pieces and the boxes and lamps turned into components. The
 * terrain and layout are read-only to those passes, which use them to find ground heights, free
 * spots and the sea. Random choices come from dice seeded by the place's seed.
 */
#include "content/world/World.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/world/Buildings.h"
#include "content/world/Noise.h"
#include "content/world/Terrain.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"

namespace content {
namespace {

using world::AddCover;
using world::CoverKind;
using world::Dice;
using world::Ground;
using world::Layout;
using world::Scenery;
using world::Terrain;

// The steepness of the ground at p: 0 level, 1 at 45 degrees.
float Slope(const ls::HeightGrid& grid, glm::vec2 p) {
  // Height differences are taken across two metres, one each way, so the length of the gradient is
  // halved at the end. Ground rising 1 m per metre along x gives dx = 2 and dz = 0, and so a slope
  // of 1.
  const float dx = grid.At(p.x + 1.0f, p.y) - grid.At(p.x - 1.0f, p.y);
  const float dz = grid.At(p.x, p.y + 1.0f) - grid.At(p.x, p.y - 1.0f);
  return std::sqrt(dx * dx + dz * dz) * 0.5f;
}

// The flat points in this code hold world x and z, so p.y goes to z and the grid's height fills y.
glm::vec3 OnGround(const ls::HeightGrid& grid, glm::vec2 p) {
  return {p.x, grid.At(p.x, p.y), p.y};
}

// The product is how far p lies past the quay's edge towards the sea, negative on land, so a
// positive margin also claims a strip of land. With the edge at 50, seaSide +1 and a margin of 14,
// x = 37 gives -13 and counts as sea, while x = 35 gives -15 and does not. Without water the
// answer is false everywhere.
bool InSea(const Terrain& t, glm::vec2 p, float margin) {
  return t.water && (p.x - t.seaEdge) * t.seaSide > -margin;
}

// Buildings round the field, so that the field lies in a place: a street,
// a village's other houses, the sheds of a port.
void AddBackdrop(Scenery& s, const LevelPlace& place, const Layout& layout,
                 const Terrain& terrain) {
  // Backdrop, cover and growth each start their own dice from a different mix of the seed, so more
  // or fewer draws in one do not shift what the others place.
  Dice dice(place.seed * 7u + 3u);
  int count = 0;
  // With the count left at 0, a kind that has no case below gets no backdrop at all.
  glm::vec3 size{9.0f, 7.0f, 8.0f};
  switch (place.kind) {
    case PlaceKind::CityBlock:
      count = 16, size = {12.0f, 15.0f, 10.0f};
      break;
    case PlaceKind::Village:
      count = 9, size = {8.0f, 6.5f, 7.0f};
      break;
    case PlaceKind::Port:
      count = 6, size = {18.0f, 9.0f, 12.0f};
      break;
    case PlaceKind::Desert:
      count = 7, size = {8.0f, 4.5f, 8.0f};
      break;
    case PlaceKind::Compound:
      count = 4, size = {14.0f, 4.5f, 8.0f};
      break;
    case PlaceKind::Farm:
      count = 2, size = {14.0f, 8.0f, 10.0f};
      break;
    case PlaceKind::Quarry:
      count = 3, size = {12.0f, 7.0f, 9.0f};
      break;
    case PlaceKind::ForestCamp:
      count = 4, size = {6.0f, 4.0f, 5.0f};
      break;
  }
  const glm::vec2 low = layout.fieldLow, high = layout.fieldHigh;
  const float perimeter = 2.0f * ((high.x - low.x) + (high.y - low.y));
  // The loop header advances only the tries; i moves on when a building stands. A spot turned down
  // is therefore drawn again, up to twelve tries a building on average: a city block has 192 tries
  // for its 16. When they run out the place simply has fewer.
  for (int i = 0, tries = 0; i < count && tries < count * 12; ++tries) {
    // A point along the field's edge, pushed out beyond it.
    float along = dice.Range(0.0f, perimeter);
    glm::vec2 p, out;
    const float w = high.x - low.x, d = high.y - low.y;
    // Walks round the rectangle: the low z side, high x, high z, then low x. The conditions
    // themselves take off each side already passed, so their order matters. With w = 60 and d =
    // 40, along = 130 becomes 70, then 30, which is under 60, so the point lies on the high z
    // side, 30 m back from the high x corner.
    if (along < w)
      p = {low.x + along, low.y}, out = {0, -1};
    else if ((along -= w) < d)
      p = {high.x, low.y + along}, out = {1, 0};
    else if ((along -= d) < w)
      p = {high.x - along, high.y}, out = {0, 1};
    else
      p = {low.x, high.y - (along - w)}, out = {-1, 0};
    const glm::vec3 this_size = size * glm::vec3(dice.Range(0.75f, 1.25f), dice.Range(0.7f, 1.4f),
                                                 dice.Range(0.75f, 1.25f));
    // Half the longer side is added to the gap, so whichever side faces the field, the near wall
    // stays at least 3 m outside it. A building 12 by 10 m has its centre 9 to 20 m out.
    p += out * (dice.Range(3.0f, 14.0f) + std::max(this_size.x, this_size.z) * 0.5f);
    if (InSea(terrain, p, 14.0f)) continue;
    // Finds the highest and lowest ground under the four corners of the footprint. The building is
    // placed at the highest, and the lowest is passed along with it.
    float top = -1e9f, bottom = 1e9f;
    for (float cx : {-0.5f, 0.5f})
      for (float cz : {-0.5f, 0.5f}) {
        const float h = terrain.grid->At(p.x + cx * this_size.x, p.y + cz * this_size.z);
        top = std::max(top, h), bottom = std::min(bottom, h);
      }
    if (top - bottom > 6.0f) continue;  // too steep to build on
    // The building's seed follows i, not the number of tries, so each one standing has a different
    // seed.
    world::AddBackdropBuilding(s, {p.x, top, p.y}, this_size, 0.0f, place.kind,
                               place.seed * 31u + uint32_t(i), bottom);
    ++i;
  }
}

// What only some kinds of place have: a compound's wall and towers, a
// port's quay and crane, a farm's silo, a city's street lamps.
void AddLandmarks(Scenery& s, const LevelPlace& place, const Layout& layout,
                  const Terrain& terrain) {
  ls::MeshData& m = s.mesh;
  const glm::vec2 low = layout.fieldLow, high = layout.fieldHigh;
  switch (place.kind) {
    case PlaceKind::Compound: {
      // A wall round the field, open where the player comes in, with a
      // tower at each corner.
      const float inset = 2.0f;
      // The wall's line runs 2 m inside the field's edge; a and b are its low and high corners.
      const glm::vec2 a = low + glm::vec2(inset), b = high - glm::vec2(inset);
      const ls::Paint concrete{{0.66f, 0.62f, 0.54f}, 0.9f, 0.0f};
      // Splits a side into equal pieces of about 6 m or more, each set on the ground at its own
      // middle, so the wall follows the ground in steps. A side of 50 m gives int(8.33) = 8 pieces
      // of 6.25 m. The lower bound of one keeps a short side from vanishing.
      auto wall = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 d = to - from;
        const float length = glm::length(d);
        const int pieces = std::max(1, int(length / 6.0f));
        for (int k = 0; k < pieces; ++k) {
          const glm::vec2 c = from + d * ((float(k) + 0.5f) / float(pieces));
          // The boxes are not turned, so a piece takes its length along x or z, whichever the side
          // mostly follows. This suits only sides square to the world, as the five calls below
          // are.
          const bool along_x = std::fabs(d.x) > std::fabs(d.y);
          const glm::vec3 size = along_x ? glm::vec3(length / float(pieces), 2.6f, 0.4f)
                                         : glm::vec3(0.4f, 2.6f, length / float(pieces));
          const glm::vec3 base = OnGround(*terrain.grid, c);
          // With its centre 1 m up and a height of 4.6 m, the box reaches from 1.3 m below the
          // ground to 3.3 m above it. The buried part covers ground that dips away from the
          // piece's middle. The solid box below must match it.
          m.AddBox(base + glm::vec3(0, 1.0f, 0), size + glm::vec3(0, 2.0f, 0), 0.0f, concrete);
          s.solids.push_back({base + glm::vec3(0, 1.0f, 0), size + glm::vec3(0, 2.0f, 0), 0.0f});
        }
      };
      // The gate is a gap of 12 m in the low z side, centred on the x where the player starts.
      const float gate = layout.start.x;
      wall({a.x, a.y}, {gate - 6.0f, a.y});
      wall({gate + 6.0f, a.y}, {b.x, a.y});
      wall({b.x, a.y}, {b.x, b.y});
      wall({b.x, b.y}, {a.x, b.y});
      wall({a.x, b.y}, {a.x, a.y});
      for (glm::vec2 corner : {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)}) {
        const glm::vec3 base = OnGround(*terrain.grid, corner);
        for (float x : {-1.3f, 1.3f})
          for (float z : {-1.3f, 1.3f})
            m.AddBox(base + glm::vec3(x, 3.0f, z), {0.25f, 6.0f, 0.25f}, 0.0f,
                     {{0.4f, 0.32f, 0.22f}, 0.8f, 0.0f});
        // The parts stack on the 6 m legs: the platform fills 6.0 to 6.2 m, the parapet 6.2 to 7.2
        // m, and the roof is set at 7.9 m. A change in leg height has to move all of them.
        m.AddBox(base + glm::vec3(0, 6.1f, 0), {3.2f, 0.2f, 3.2f}, 0.0f,
                 {{0.45f, 0.36f, 0.25f}, 0.8f, 0.0f});
        m.AddBox(base + glm::vec3(0, 6.7f, 0), {3.2f, 1.0f, 3.2f}, 0.0f,
                 {{0.55f, 0.5f, 0.38f}, 0.8f, 0.0f});
        m.AddGableRoof(base + glm::vec3(0, 7.9f, 0), 3.8f, 3.8f, 1.2f, 0.0f,
                       {{0.35f, 0.3f, 0.25f}, 0.6f, 0.0f}, {{0.4f, 0.34f, 0.26f}, 0.6f, 0.0f});
        // One box stands for all four legs, whose outer faces are 2.85 m apart, so nobody walks
        // between them. It ends at 6 m, below the platform.
        s.solids.push_back({base + glm::vec3(0, 3.0f, 0), {2.9f, 6.0f, 2.9f}, 0.0f});
        if (s.night) world::AddLampPost(s, base + glm::vec3(2.5f, 0, 2.5f));
      }
      break;
    }
    case PlaceKind::Port: {
      // The quay's edge, with bollards, and a crane over the water.
      const float x = terrain.seaEdge;
      const float length = high.y - low.y;
      // The landward face lies exactly on the quay's edge, since the 0.8 m box is shifted by half
      // its width towards the sea. It spans heights -4.1 to 0.1, from well under the water to just
      // above the level field, and runs 100 m past the field at both ends.
      m.AddBox({x + terrain.seaSide * 0.4f, -2.0f, (low.y + high.y) * 0.5f},
               {0.8f, 4.2f, length + 200.0f}, 0.0f, {{0.5f, 0.5f, 0.48f}, 0.9f, 0.0f});
      for (float z = low.y; z < high.y; z += 12.0f)
        m.AddCylinder({x - terrain.seaSide * 0.8f, 0, z}, 0.25f, 0.2f, 0.6f, 8,
                      {{0.15f, 0.15f, 0.15f}, 0.2f, 0.0f});
      // Offsets towards or away from the water are multiplied by seaSide, so the crane is mirrored
      // when the sea lies on the low x side. Its legs stand 2 to 8 m inland, and the 34 m jib
      // reaches 22 m beyond the quay's edge.
      const glm::vec3 crane{x - terrain.seaSide * 5.0f, 0, (low.y + high.y) * 0.5f + 10.0f};
      const ls::Paint steel{{0.85f, 0.55f, 0.12f}, 0.3f, 0.0f};
      for (float dx : {-3.0f, 3.0f})
        for (float dz : {-3.0f, 3.0f})
          m.AddBox(crane + glm::vec3(dx, 9.0f, dz), {0.5f, 18.0f, 0.5f}, 0.0f, steel);
      m.AddBox(crane + glm::vec3(0, 18.5f, 0), {7.0f, 1.2f, 7.0f}, 0.0f, steel);
      m.AddBox(crane + glm::vec3(terrain.seaSide * 10.0f, 20.0f, 0), {34.0f, 1.2f, 1.6f}, 0.0f,
               steel);
      m.AddBox(crane + glm::vec3(terrain.seaSide * 0.5f, 20.5f, 0), {3.0f, 2.4f, 3.0f}, 0.0f,
               {{0.8f, 0.8f, 0.78f}, 0.3f, 0.0f});
      // Only the legs block; the way between them under the crane stays open.
      for (float dx : {-3.0f, 3.0f})
        for (float dz : {-3.0f, 3.0f})
          s.solids.push_back({crane + glm::vec3(dx, 9.0f, dz), {0.5f, 18.0f, 0.5f}, 0.0f});
      break;
    }
    case PlaceKind::Farm: {
      // The silo stands 10 m outside the field, where the ground need not be level, so the
      // cylinder starts 2 m below the ground at its middle. Its solid box, from -2 to 16 m, is
      // slightly narrower than the 6 m round, though its corners stand out nearly 1 m.
      const glm::vec3 silo = OnGround(*terrain.grid, {high.x + 10.0f, high.y - 30.0f});
      m.AddCylinder(silo - glm::vec3(0, 2, 0), 3.0f, 3.0f, 16.0f, 14,
                    {{0.75f, 0.75f, 0.72f}, 0.5f, 0.0f});
      m.AddCylinder(silo + glm::vec3(0, 14, 0), 3.1f, 0.3f, 2.5f, 14,
                    {{0.45f, 0.2f, 0.16f}, 0.4f, 0.0f});
      s.solids.push_back({silo + glm::vec3(0, 7, 0), {5.6f, 18.0f, 5.6f}, 0.0f});
      break;
    }
    default:
      break;
  }
  // Street lamps along the way from the start to the goal: lit at night,
  // and standing by day in a city.
  if (s.night || place.kind == PlaceKind::CityBlock) {
    const glm::vec2 from = Ground(layout.start), to = Ground(layout.goal);
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    // A unit vector square to the way. The lower bound on the length avoids a division by zero
    // when start and goal coincide; the loop then makes no lamp, as it starts at 12 m.
    const glm::vec2 side = glm::vec2(d.y, -d.x) / std::max(length, 1e-3f);
    // Lamps come in pairs 11 m apart across the way, every 26 m. A way of 70 m has them at 12, 38
    // and 64 m. Each lamp is tested alone, so one of a pair may be missing.
    for (float t = 12.0f; t < length; t += 26.0f)
      for (float flank : {-1.0f, 1.0f}) {
        const glm::vec2 p = from + d * (t / length) + side * (5.5f * flank);
        if (!layout.Free(p, 0.2f) || InSea(terrain, p, 2.0f)) continue;
        world::AddLampPost(s, OnGround(*terrain.grid, p));
        s.solids.push_back(
            {OnGround(*terrain.grid, p) + glm::vec3(0, 2.3f, 0), {0.25f, 4.6f, 0.25f}, 0.0f});
      }
  }
}

// Cover: some beside the enemies' posts (never between them and the
// player), the rest about the field where it blocks no line of fire.
void AddFieldCover(Scenery& s, const LevelPlace& place, const Layout& layout,
                   const Terrain& terrain) {
  // Up to half the cover, rounded down, goes beside the posts, at most one piece for each enemy;
  // the second loop fills up to the full number. With a cover of 9, at most 4 pieces stand by
  // posts. The list of kinds must not be empty, as its first entry is used outright.
  Dice dice(place.seed * 13u + 5u);
  const std::vector<CoverKind> kinds = world::CoverOf(place.kind);
  std::vector<glm::vec2> taken;
  // Keeps a new piece's centre at least r + 3 m from those of the pieces this function has already
  // placed. Other scenery is not in the list.
  auto clear_of_taken = [&](glm::vec2 p, float r) {
    for (glm::vec2 q : taken)
      if (glm::length(p - q) < r + 3.0f) return false;
    return true;
  };
  int placed = 0;
  for (size_t e = 0; e < layout.enemies.size() && placed < place.cover / 2; ++e) {
    const glm::vec2 post = Ground(layout.enemies[e]);
    // The tiny offset keeps normalize from dividing by zero when an enemy stands right at the
    // start.
    const glm::vec2 to_player = glm::normalize(Ground(layout.start) - post + glm::vec2(1e-3f));
    const glm::vec2 side(to_player.y, -to_player.x);
    for (float flank : {1.0f, -1.0f}) {
      // The spot is 4.2 m to one side of the post and half a metre further from the player. The
      // second side is tried only if the first is refused, and the break below ends the search
      // after one piece.
      const glm::vec2 p = post + side * (4.2f * flank) - to_player * 0.5f;
      // Without corridors the distance stays huge, and the corridor test passes.
      float corridor = 1e9f;
      for (const auto& [a, b] : layout.corridors)
        corridor = std::min(corridor, world::SegmentDistance(p, a, b));
      if (corridor < 2.6f || !clear_of_taken(p, 1.0f) || InSea(terrain, p, 3.0f)) continue;
      // The first kind in the list is favoured: it is taken outright on a throw under 0.6, and
      // otherwise the draw is from the whole list.
      const CoverKind kind =
          dice.Next() < 0.6f ? kinds[0] : kinds[size_t(dice.Below(int(kinds.size())))];
      // Large cover (vehicles, containers) does not fit by a post.
      const CoverKind near_post =
          kind == CoverKind::Car || kind == CoverKind::Truck || kind == CoverKind::Container
              ? CoverKind::Barrels
              : kind;
      // Counted from +z towards +x, this is the heading straight away from the player. For
      // to_player (0, 1) the side is (1, 0), whose heading is 90, and the yaw comes to 180.
      const float yaw = glm::degrees(std::atan2(side.x, side.y)) + 90.0f;
      AddCover(s, near_post, OnGround(*terrain.grid, p), yaw, place.seed + uint32_t(e) * 97u);
      taken.push_back(p);
      ++placed;
      break;
    }
  }
  // The limit of 30 tries for each piece wanted ends the loop on a crowded field, which then gets
  // less cover.
  for (int tries = 0; placed < place.cover && tries < place.cover * 30; ++tries) {
    const glm::vec2 p(dice.Range(layout.fieldLow.x + 4.0f, layout.fieldHigh.x - 4.0f),
                      dice.Range(layout.fieldLow.y + 4.0f, layout.fieldHigh.y - 4.0f));
    const CoverKind kind = kinds[size_t(dice.Below(int(kinds.size())))];
    // The room a kind needs round its centre, used against the layout, the other pieces and the
    // sea alike.
    const float reach = kind == CoverKind::Truck || kind == CoverKind::Container ? 3.8f
                        : kind == CoverKind::Car                                 ? 2.4f
                                                                                 : 1.6f;
    if (!layout.Free(p, reach) || !clear_of_taken(p, reach) || InSea(terrain, p, reach + 1.0f))
      continue;
    AddCover(s, kind, OnGround(*terrain.grid, p), dice.Range(0.0f, 360.0f),
             place.seed * 3u + uint32_t(tries));
    taken.push_back(p);
    ++placed;
  }
}

// Trees and rocks over the hills and the field's edges, clear of the play.
void AddGrowth(Scenery& s, const LevelPlace& place, const Layout& layout, const Terrain& terrain) {
  Dice dice(place.seed * 17u + 9u);
  // Growth is scattered over the field and a belt of 70 m round it.
  const glm::vec2 low = layout.fieldLow - glm::vec2(70.0f),
                  high = layout.fieldHigh + glm::vec2(70.0f);
  // Looks for a spot up to 30 times. On failure it returns false and leaves *out unset, so the
  // callers must skip that tree or rock.
  auto spot = [&](float radius, bool in_field_too, glm::vec2* out) {
    for (int tries = 0; tries < 30; ++tries) {
      const glm::vec2 p(dice.Range(low.x, high.x), dice.Range(low.y, high.y));
      const float outside = layout.OutsideField(p);
      if (!in_field_too && outside < 1.0f) continue;
      // From 12 m outside the field on, the layout is no longer asked whether the spot is free.
      if (outside < 12.0f && !layout.Free(p, radius)) continue;
      // A slope of 0.75 is about 37 degrees; steeper ground stays bare.
      if (InSea(terrain, p, 4.0f) || Slope(*terrain.grid, p) > 0.75f) continue;
      *out = p;
      return true;
    }
    return false;
  };
  for (int t = 0; t < place.trees; ++t) {
    glm::vec2 p;
    // The throw is made once for each tree, before the search. Under 0.25 the spot may lie in the
    // field, though it can still fall outside.
    if (!spot(2.0f, dice.Next() < 0.25f, &p)) continue;
    // The seed comes from the tree's own number, so a tree skipped for want of a spot does not
    // change the seeds of those after it.
    world::AddTree(s, place.kind, OnGround(*terrain.grid, p), place.seed + uint32_t(t) * 7919u,
                   layout.OutsideField(p) < 20.0f);
  }
  for (int r = 0; r < place.rocks; ++r) {
    glm::vec2 p;
    if (!spot(1.5f, dice.Next() < 0.3f, &p)) continue;
    const float outside = layout.OutsideField(p);
    // Rocks more than 10 m outside the field may be up to 3.2 m in size; nearer ones and those in
    // the field stay under about 1.1 m.
    const float size = outside > 10.0f ? dice.Range(0.8f, 3.2f) : dice.Range(0.4f, 1.1f);
    world::AddRock(s, OnGround(*terrain.grid, p), size, place.seed + uint32_t(r) * 104729u,
                   outside < 20.0f);
  }
}

std::shared_ptr<ls::MeshData> WaterMesh(const Terrain& terrain, const Layout& layout) {
  auto water = std::make_shared<ls::MeshData>();
  const float x0 = terrain.seaEdge, x1 = terrain.seaEdge + terrain.seaSide * 400.0f;
  const float z0 = layout.fieldLow.y - 300.0f, z1 = layout.fieldHigh.y + 300.0f;
  const float y = terrain.waterLevel;
  const ls::Paint sea{{0.16f, 0.3f, 0.38f}, 0.35f, 0.0f};
  // With the sea on the low x side, x1 is less than x0, which would turn the quad over. The
  // corners are listed in the other order there, so that both cases wind with the face upwards.
  if (terrain.seaSide > 0)
    water->AddQuad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, sea);
  else
    water->AddQuad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, sea);
  return water;
}

// One piece of a mesh, the next child of `parent`, with its stand-ins.
void AddPiece(ls::SceneObject& parent, std::shared_ptr<ls::MeshData> mesh,
              std::vector<ls::MeshShape::Coarser> coarser = {}) {
  // The number is read before the child is created, so the names count from 1 as long as the
  // parent has no other children.
  const int number = parent.transform().childCount() + 1;
  auto* shape = parent.CreateChild("Piece " + std::to_string(number)).AddComponent<ls::MeshShape>();
  shape->primitive = ls::Primitive::Mesh;
  shape->mesh = std::move(mesh);
  shape->coarser = std::move(coarser);
  shape->color = {1, 1, 1, 1};
}

// A mesh drawn as square pieces, children of `parent`, so that the renderer
// leaves out those out of view. Far off, each piece leaves out what is too
// thin to show: sills, planks and blades of grass first, then posts,
// trunks and sandbags, from where they would span a couple of pixels.
void AddPieces(ls::SceneObject& parent, const ls::MeshData& mesh) {
  constexpr float kPartPixels = 2.5f;
  for (ls::MeshData& piece : mesh.Pieces(48.0f)) {
    std::vector<ls::MeshShape::Coarser> coarser;
    // Holds the count of the last level kept, so each level must save at least a tenth of that
    // one: after 1000 triangles, 900 is kept and 901 is not.
    size_t triangles = piece.triangleCount();
    for (float size : {0.3f, 0.7f}) {
      auto lighter = std::make_shared<ls::MeshData>(piece.WithoutPartsUnder(size));
      // A stand-in that spares little is not worth its memory.
      if (lighter->triangleCount() * 10 > triangles * 9) continue;
      // Must be read before the pointer is moved into the list.
      triangles = lighter->triangleCount();
      // The distance at which a part of this size spans 2.5 pixels: 0.3 m gives about 75 m, and
      // 0.7 m about 175 m.
      coarser.push_back({std::move(lighter), size * world::kPixelsPerMetre / kPartPixels});
      if (triangles == 0) break;  // all of it thin: grass
    }
    AddPiece(parent, std::make_shared<ls::MeshData>(std::move(piece)), std::move(coarser));
  }
}

}  // namespace

// The four day skies set the same eight fields, so changing from one to another leaves nothing of
// the last behind; a new one should set them all too. The sun's direction points down from the sun
// and is not of unit length: it stands about 60 degrees high at noon, 25 in the morning and 19 in
// the evening.
void ApplySky(ls::SceneLighting& l, SkyKind sky) {
  switch (sky) {
    case SkyKind::Noon:
      l.skyColor = {0.66f, 0.77f, 0.88f}, l.zenithColor = {0.28f, 0.48f, 0.8f};
      l.sunDirection = {-0.35f, -1.0f, 0.45f}, l.sunColor = {1.0f, 0.96f, 0.88f};
      l.sunStrength = 1.0f, l.ambient = 0.42f, l.clouds = 0.3f, l.fogDistance = 0.0f;
      break;
    case SkyKind::Morning:
      l.skyColor = {0.8f, 0.78f, 0.74f}, l.zenithColor = {0.36f, 0.52f, 0.78f};
      l.sunDirection = {-0.85f, -0.42f, 0.32f}, l.sunColor = {1.0f, 0.86f, 0.66f};
      l.sunStrength = 0.95f, l.ambient = 0.4f, l.clouds = 0.4f, l.fogDistance = 280.0f;
      break;
    case SkyKind::Evening:
      l.skyColor = {0.93f, 0.66f, 0.46f}, l.zenithColor = {0.3f, 0.34f, 0.58f};
      l.sunDirection = {0.7f, -0.32f, 0.62f}, l.sunColor = {1.0f, 0.7f, 0.45f};
      l.sunStrength = 0.9f, l.ambient = 0.36f, l.clouds = 0.45f, l.fogDistance = 260.0f;
      break;
    case SkyKind::Overcast:
      l.skyColor = {0.66f, 0.68f, 0.7f}, l.zenithColor = {0.5f, 0.53f, 0.58f};
      l.sunDirection = {-0.3f, -1.0f, 0.35f}, l.sunColor = {0.9f, 0.92f, 0.95f};
      l.sunStrength = 0.45f, l.ambient = 0.6f, l.clouds = 0.9f, l.fogDistance = 220.0f;
      break;
    case SkyKind::Night:
      l.SetNight();
      break;
  }
}

// The layout is taken by value, so settling it does not touch the caller's. Settle comes before
// the terrain and the Add functions, which all read the result.
BuiltPlace BuildPlace(ls::SceneObject& root, const LevelPlace& place, world::Layout layout) {
  layout.Settle();
  BuiltPlace built;
  const Terrain terrain = world::BuildTerrain(place, layout);

  ls::SceneObject& ground = root.CreateChild("Ground");
  ground.tag = "Ground";
  for (world::GroundPiece& piece : world::GroundPieces(terrain, 12))
    AddPiece(ground, std::move(piece.mesh), std::move(piece.coarser));
  auto* field = ground.AddComponent<ls::Collider>();
  field->shape = ls::ColliderShape::Heightfield;
  field->heights = terrain.grid;
  built.ground = &ground;

  Scenery s;
  // Must be set before the Add functions run, as the landmarks read it to decide on lamps.
  s.night = place.sky == SkyKind::Night;
  for (size_t b = 0; b < layout.blocks.size(); ++b) {
    const Block& block = layout.blocks[b];
    // From the block to the player's start, flattened below so that a difference in height does
    // not tilt it.
    const glm::vec3 facing = layout.start - block.position;
    world::AddBuilding(s, block, place.kind, place.seed + uint32_t(b) * 131u,
                       glm::vec3(facing.x, 0.0f, facing.z));
  }
  AddBackdrop(s, place, layout, terrain);
  AddLandmarks(s, place, layout, terrain);
  AddFieldCover(s, place, layout, terrain);
  AddGrowth(s, place, layout, terrain);

  ls::SceneObject& scenery = root.CreateChild("Scenery");
  // Comes after every Add call, since the pieces are cut from the mesh as it stands now.
  AddPieces(scenery, s.mesh);
  built.scenery = &scenery;

  // Every solid box is a collider of one object, square to the world (a
  // turned box by its bounds): one object, not hundreds, for the scene's walks.
  ls::SceneObject& solids = root.CreateChild("Solids");
  for (const world::SolidBox& box : s.solids) {
    // The bounds of a turned box: a box 4 by 2 m at a yaw of 30 becomes 4 * 0.87 + 2 * 0.5 = 4.46
    // m along x and 3.73 m along z. The absolute values keep the sizes positive for any angle.
    const float a = glm::radians(box.yaw);
    const float c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    auto* collider = solids.AddComponent<ls::Collider>();
    collider->center = box.center;
    collider->size = {box.size.x * c + box.size.z * sn, box.size.y,
                      box.size.x * sn + box.size.z * c};
  }
  built.solids = int(s.solids.size());

  // The sea is only drawn; it gets no collider here.
  if (terrain.water) {
    ls::SceneObject& water = root.CreateChild("Water");
    auto* sea = water.AddComponent<ls::MeshShape>();
    sea->primitive = ls::Primitive::Mesh;
    sea->mesh = WaterMesh(terrain, layout);
    sea->color = {1, 1, 1, 1};
    sea->castsShadow = false;
  }
  for (size_t i = 0; i < s.lamps.size(); ++i) {
    ls::SceneObject& o = root.CreateChild("Lamp " + std::to_string(i + 1));
    o.transform().localPosition = s.lamps[i].position;
    auto* lamp = o.AddComponent<ls::SceneLamp>();
    lamp->color = s.lamps[i].color;
    lamp->range = s.lamps[i].range;
  }
  ls::SceneObject& sky = root.CreateChild("Sky");
  built.lighting = sky.AddComponent<ls::SceneLighting>();
  ApplySky(*built.lighting, place.sky);
  return built;
}

}  // namespace content
