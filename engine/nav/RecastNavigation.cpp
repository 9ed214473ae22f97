/*
 * Turns a scene's static colliders into a Detour navigation mesh and moves the agents over it as a
 * crowd. Rebuild() drops the old surface, gathers triangles and hashes them with the build
 * settings; it then reads the finished tiles from a cache file or builds them in parallel, and
 * hands them to a new mesh, query and crowd. Enrolment outlives a surface: agents stay listed
 * through rebuilds, but hold a crowd slot only while awake on a built surface. Two index lists
 * with back-pointers in the agents keep joining and leaving cheap. Update() feeds the crowd, steps
 * it, then copies positions back.
 */
#include "engine/nav/RecastNavigation.h"

// Recast.h before the others that use its types.
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "engine/WorkerPool.h"

namespace ls {
namespace {

// Coarse enough to rebuild a level in a few milliseconds, fine enough for
// open ground between buildings.
struct BuildSettings {
  // Wider than the agent's radius, so the radius rounds up to one whole cell and walkable ground
  // is pulled back 0.9 from walls and edges, not 0.3.
  float cellSize = 0.9f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.3f;
  // Rounded down to whole cell heights when tiles are built: 0.5 / 0.2 gives 2 cells, so a step of
  // about 0.4 is what the voxel stages let through.
  float agentClimb = 0.5f;
  float slope = 45.0f;
  float maxEdge = 12.0f;
  // Measured in cells, unlike the world units of maxEdge: how far a simplified outline may stray
  // from the raw one.
  float simplification = 1.3f;
  // Region sizes count cells, so they change in real area with cellSize: 64 cells of 0.9 by 0.9
  // are about 52 square units.
  int minRegion = 8 * 8;
  int mergeRegion = 20 * 20;
  // At 0.9 a cell, a tile is 43.2 units wide.
  int tileCells = 48;  // a tile's side, in cells
};
// Hashed as raw bytes for the cache key. The members are all four bytes wide, so there is no
// padding to make the hash vary; keep it so when adding one.
constexpr BuildSettings kSettings;
// Bumped whenever the tiles built from the same input would differ.
constexpr uint32_t kCacheFormat = 1;
// Eight characters without a terminating zero, so it is compared with memcmp and not as a string.
constexpr char kCacheMagic[8] = {'L', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};

// Must stay above zero, as a full crowd grows by doubling its capacity.
constexpr int kFirstCrowdCapacity = 16;
// Half extents round the wanted point: Detour looks 2 units to each side and 4 up and down, so a
// destination 5 above flat ground finds no polygon.
const float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};

// Agents further than this from their destination steer round others with
// a coarse search and follow their corridor as found; closer ones, in the
// fight, search finely and straighten their path as they go.
constexpr float kFineAvoidanceRange = 30.0f;
// These two number slots in the crowd's table of avoidance settings; CreateCrowd() fills both, and
// Update() picks one per agent.
constexpr unsigned char kCoarseAvoidance = 0;
constexpr unsigned char kFineAvoidance = 1;
constexpr unsigned char kWalkingFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                        DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                        DT_CROWD_SEPARATION;
constexpr unsigned char kFarWalkingFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                                           DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
// Standing agents only keep apart: with nowhere to go there is nothing to
// steer.
constexpr unsigned char kStandingFlags = DT_CROWD_SEPARATION;

// A 64-bit hash, eight bytes a step: each step is invertible in the running
// value, so any change to a single word changes the result.
uint64_t Hash(const void* data, size_t size, uint64_t h = 0x243f6a8885a308d3ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  auto mix = [&h](uint64_t word) {
    h = (h ^ word) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 31;
  };
  // Whole words are copied out with memcpy because the data need not be aligned for 64-bit reads.
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    mix(word);
  }
  // At most seven bytes remain, zero-filled to a word. The size goes into the word's top byte, so
  // on a little-endian machine three bytes and the same three followed by a zero still hash
  // differently.
  uint64_t tail = 0;
  std::memcpy(&tail, bytes + i, size - i);
  mix(tail ^ (uint64_t(size) << 56));
  return h;
}

// The walkable geometry: every static solid collider, as the triangles of
// its box (spheres and capsules by their bounds).
struct Geometry {
  // Three floats a vertex and three indices a triangle, as Recast takes them. Indices count
  // vertices, not floats, so each Add method offsets its own by the vertices already there.
  std::vector<float> vertices;
  std::vector<int> triangles;

  // The corners are transformed one by one, so a rotated collider gives a rotated box and not its
  // world bounds. A capsule stands along the local y axis.
  void AddBox(const Collider& c) {
    const Transform& t = c.object()->transform();
    glm::vec3 half = c.shape == ColliderShape::Box ? c.size * 0.5f
                     : c.shape == ColliderShape::Sphere
                         ? glm::vec3(c.radius)
                         : glm::vec3(c.radius, c.height * 0.5f, c.radius);
    const int base = int(vertices.size() / 3);
    // The bits of i choose the sides: 1 for +x, 2 for +y, 4 for +z. Corner 5 is thus (+x, -y, +z),
    // and the face table relies on this numbering.
    for (int i = 0; i < 8; ++i) {
      glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                       i & 4 ? half.z : -half.z);
      glm::vec3 p = t.TransformPoint(c.center + corner);
      vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    // Faces wound so that their normals point outwards (up for the top).
    static const int faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5},
                                     {0, 4, 5}, {0, 5, 1}, {2, 3, 7}, {2, 7, 6},
                                     {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    // The last two indices are swapped on the way out, which is what turns the normals outwards:
    // the top's {2, 3, 7} is stored as 2, 7, 3 and faces up. Recast judges slope by the normal's
    // y, so a top wound the other way would not be walkable.
    for (const auto& f : faces)
      triangles.insert(triangles.end(), {base + f[0], base + f[2], base + f[1]});
  }
  // Ground: every cell of the grid as two triangles, split as the physics
  // splits them.
  void AddHeightfield(const Collider& c) {
    // The caller has checked that the grid exists, is at least 2 by 2 and has a height for each
    // corner.
    const HeightGrid& grid = *c.heights;
    const Transform& t = c.object()->transform();
    const int base = int(vertices.size() / 3);
    for (int j = 0; j < grid.rows; ++j)
      for (int i = 0; i < grid.columns; ++i) {
        // The grid's origin is a pair, so its y is the local z.
        const glm::vec3 local(grid.origin.x + float(i) * grid.spacing, grid.Corner(i, j),
                              grid.origin.y + float(j) * grid.spacing);
        const glm::vec3 p = t.TransformPoint(c.center + local);
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
      }
    // Matches the row-by-row order in which the corners were just added.
    auto at = [&](int i, int j) { return base + j * grid.columns + i; };
    // Rows and columns count corners, so 3 by 3 of them make 4 cells and 8 triangles. Both
    // triangles share the diagonal from (i, j) to (i + 1, j + 1) and are wound to face up.
    for (int j = 0; j + 1 < grid.rows; ++j)
      for (int i = 0; i + 1 < grid.columns; ++i)
        triangles.insert(triangles.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j), at(i, j),
                                           at(i, j + 1), at(i + 1, j + 1)});
  }
  int vertexCount() const { return int(vertices.size() / 3); }
  int triangleCount() const { return int(triangles.size() / 3); }
};

// The Recast configuration shared by every tile of a level.
rcConfig TileConfig(const float* bmin, const float* bmax) {
  // The numbers written out below are not part of kSettings and so not of the cache key; changing
  // one calls for a new kCacheFormat.
  const BuildSettings& s = kSettings;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.slope;
  // Lengths become cells here, rounded to the cautious side: headroom and radius up (2.0 / 0.2 =
  // 10 and 0.3 / 0.9 to 1), climb down (2.5 to 2).
  cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(s.maxEdge / cfg.cs);
  cfg.maxSimplificationError = s.simplification;
  cfg.minRegionArea = s.minRegion;
  cfg.mergeRegionArea = s.mergeRegion;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = 1.0f * cfg.ch;
  cfg.tileSize = s.tileCells;
  cfg.borderSize = cfg.walkableRadius + 3;  // room for the erosion and the region borders
  // The border is added on both sides: 48 + 2 * 4 = 56 cells.
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.width;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  return cfg;
}

// Builds one tile; false when the tile has nothing walkable or Recast
// failed (`failed` tells which).
bool BuildTile(const Geometry& geometry, const float* level_min, const float* level_max, int tx,
               int ty, unsigned char** out, int* out_size, bool* failed) {
  // The level's bounds are narrowed to this tile in x and z, with ty running along z; the height
  // range stays the level's. The border overlaps the neighbours so that erosion and regions at the
  // seam see what lies beyond it: tile 0 spans -3.6 to 46.8 from the level's corner.
  rcConfig cfg = TileConfig(level_min, level_max);
  const float tile_width = float(cfg.tileSize) * cfg.cs;
  const float border = float(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = level_min[0] + float(tx) * tile_width - border;
  cfg.bmin[2] = level_min[2] + float(ty) * tile_width - border;
  cfg.bmax[0] = level_min[0] + float(tx + 1) * tile_width + border;
  cfg.bmax[2] = level_min[2] + float(ty + 1) * tile_width + border;

  // Logging and timers are off, and each call has its own context, so tiles built at the same time
  // share nothing but the geometry they read.
  rcContext ctx(false);
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  // Zero is Recast's null area. The marking step changes it only for triangles flat enough to walk
  // on; the others are still rasterized, as obstacles.
  std::vector<unsigned char> areas(size_t(geometry.triangleCount()), 0);
  bool ok =
      rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  if (ok) {
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(),
                            geometry.vertexCount(), geometry.triangles.data(),
                            geometry.triangleCount(), areas.data());
    ok = rcRasterizeTriangles(&ctx, geometry.vertices.data(), geometry.vertexCount(),
                              geometry.triangles.data(), areas.data(), geometry.triangleCount(),
                              *solid, cfg.walkableClimb);
  }
  if (ok) {
    // This filter makes low obstacles walkable again, so it runs before the two that take
    // walkability away from ledges and from spans without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    // Each step reads what the one before it wrote, and the && chain stops at the first failure.
    // Erosion must come before the regions, or they would reach up to the walls.
    ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
         rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
         rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
         rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) &&
         rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh);
  }
  bool built = false;
  // No polygons without an error is an empty tile: the result is false, and `failed` stays
  // untouched.
  if (ok && pmesh->npolys > 0) {
    // Detour's query filter accepts a polygon only if its flags share a bit with the filter's
    // include flags, so a polygon left at 0 could not be walked on.
    for (int i = 0; i < pmesh->npolys; ++i) {
      if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
      pmesh->flags[i] = 1;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in world units, not in the cell counts of cfg.
    params.walkableHeight = kSettings.agentHeight;
    params.walkableRadius = kSettings.agentRadius;
    params.walkableClimb = kSettings.agentClimb;
    params.tileX = tx;
    params.tileY = ty;
    params.tileLayer = 0;
    // The polygon mesh's own bounds, from which Recast has already taken the border; those in cfg
    // still include it.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // On success *out is memory from Detour's allocator, and the caller owns it until a mesh takes
    // it over.
    built = dtCreateNavMeshData(&params, out, out_size);
    if (!built) *failed = true;
  } else if (!ok) {
    *failed = true;
  }
  // Reached on success and failure alike, as nothing above returns early. Detour's data is a copy
  // and does not need these.
  rcFreeHeightField(solid);
  rcFreeCompactHeightfield(chf);
  rcFreeContourSet(contours);
  rcFreePolyMesh(pmesh);
  rcFreePolyMeshDetail(dmesh);
  return built;
}

// Frees the tiles still owned by the list. Those handed to a mesh have a null pointer, which
// dtFree ignores. The element type is left open because RecastNavigation::Tile is private.
void FreeTiles(std::vector<auto>& tiles) {
  for (auto& tile : tiles) dtFree(tile.data);
  tiles.clear();
}

}  // namespace

RecastNavigation::RecastNavigation() = default;

// The engine is detached only if it still points here, so a system set since then stays in place.
// Agents may outlive this object, so their indices into its lists are reset.
RecastNavigation::~RecastNavigation() {
  if (Engine* engine = Engine::Current(); engine && engine->navigation() == this)
    engine->SetNavigation(nullptr);
  ReleaseSurface();
  for (NavMeshAgent* a : enrolled_) a->enrolment = -1;
}

int RecastNavigation::tileCount() const {
  if (!mesh_) return 0;
  // The const pointer is needed: dtNavMesh's non-const getTile() is private. The slots run to the
  // mesh's maximum, and one without a header holds no tile.
  const dtNavMesh* mesh = mesh_;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) ++count;
  return count;
}

// Takes agents off the surface but leaves them enrolled, so the next Rebuild() can join them
// again. It copes with a half-built surface and with repeated calls, which the failure paths of
// Rebuild() rely on. The crowd goes first, since it works on the mesh.
void RecastNavigation::ReleaseSurface() {
  for (Agent& entry : agents_) {
    entry.agent->onSurface = false;
    entry.agent->crowdEntry = -1;
  }
  agents_.clear();
  if (crowd_) dtFreeCrowd(crowd_);
  if (query_) dtFreeNavMeshQuery(query_);
  if (mesh_) dtFreeNavMesh(mesh_);
  crowd_ = nullptr;
  query_ = nullptr;
  mesh_ = nullptr;
  crowdCapacity_ = 0;
}

// On a failure the old surface is already gone: surface.built stays false, there is no crowd, and
// Update() does nothing until a later rebuild succeeds.
void RecastNavigation::Rebuild(NavMeshSurface& surface) {
  ReleaseSurface();
  surface.built = false;
  // Reset before the early returns, so that the accessors do not report the previous rebuild.
  loadedFromCache_ = false;
  cacheFile_.clear();
  Geometry geometry;
  for (Collider* c : Collider::All()) {
    SceneObject* o = c->object();
    if (!o || c->isTrigger || !c->enabled() || !o->activeInHierarchy()) continue;
    // Moving things are no ground: bodies (a kinematic one follows its
    // script) and whatever walks the surface itself, down to its hit boxes.
    if (o->GetComponent<Rigidbody>() || o->GetComponentInParent<NavMeshAgent>()) continue;
    if (o->scene() != surface.object()->scene()) continue;
    // A heightfield without usable data is skipped altogether and does not fall through to become
    // a box.
    if (c->shape == ColliderShape::Heightfield) {
      if (c->heights && c->heights->columns >= 2 && c->heights->rows >= 2 &&
          c->heights->heights.size() == size_t(c->heights->columns) * size_t(c->heights->rows))
        geometry.AddHeightfield(*c);
      continue;
    }
    geometry.AddBox(*c);
  }
  if (geometry.triangles.empty()) {
    Log::Write("Navigation: no static colliders to build a surface from");
    return;
  }
  auto fail = [&](const char* step) {
    Log::Write(std::string("Navigation: the surface could not be built (") + step + ")");
  };
  float bmin[3], bmax[3];
  rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), bmin, bmax);
  int width = 0, height = 0;
  rcCalcGridSize(bmin, bmax, kSettings.cellSize, &width, &height);
  // Rounded up so that a partial tile at the far edge counts: 100 cells make (100 + 47) / 48 = 3
  // tiles.
  const int tiles_x = (width + kSettings.tileCells - 1) / kSettings.tileCells;
  const int tiles_y = (height + kSettings.tileCells - 1) / kSettings.tileCells;
  // Detour packs tile, polygon and a salt of at least 10 bits into a 32-bit reference, leaving 22
  // bits for the first two. Six tiles round up to 8 and take 3 bits, leaving 19 for polygons; at
  // the limit of 14 bits, 256 polygons a tile remain.
  const int tile_bits = int(dtIlog2(dtNextPow2(unsigned(tiles_x * tiles_y))));
  if (tile_bits > 14) return fail("the level is too large");

  // Each hash seeds the next, so the key depends on all four parts and their order. Vertices are
  // in world space, so moving a static collider changes it.
  uint64_t key = Hash(&kCacheFormat, sizeof kCacheFormat);
  key = Hash(&kSettings, sizeof kSettings, key);
  key = Hash(geometry.vertices.data(), geometry.vertices.size() * sizeof(float), key);
  key = Hash(geometry.triangles.data(), geometry.triangles.size() * sizeof(int), key);

  std::vector<Tile> tiles;
  if (!cacheChosen_) {
    const std::filesystem::path profile = PrefStore::Folder();
    // An empty folder stays empty and means no cache; appending to it would give a path relative
    // to the working directory.
    cacheDirectory_ = profile.empty() ? profile : profile / "navmesh";
  }
  if (!cacheDirectory_.empty()) {
    char name[32];
    // 8 + 16 + 4 characters and the terminator take 29 of the 32 bytes.
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    cacheFile_ = cacheDirectory_ / name;
    loadedFromCache_ = !distrustCache_ && ReadCache(key, tiles);
  }
  if (!loadedFromCache_) {
    // Tiles are independent: each worker builds whole tiles into its own slot.
    const int count = tiles_x * tiles_y;
    std::vector<Tile> built(static_cast<size_t>(count));
    // Chars, not bools: vector<bool> packs its elements into shared words, which workers could not
    // write at the same time.
    std::vector<char> failed(size_t(count), 0);
    auto build = [&](int i) {
      Tile& t = built[size_t(i)];
      // Tiles are numbered along x first: with 3 across, tile 5 is x = 2, y = 1.
      t.x = i % tiles_x;
      t.y = i / tiles_x;
      bool failure = false;
      if (!BuildTile(geometry, bmin, bmax, t.x, t.y, &t.data, &t.size, &failure)) t.data = nullptr;
      failed[size_t(i)] = failure;
    };
    if (Engine* engine = Engine::Current())
      engine->workers().ParallelFor(count, build);
    else
      for (int i = 0; i < count; ++i) build(i);
    // Empty tiles are left out. Going by slot keeps the order the same whichever worker finished
    // first.
    for (Tile& t : built)
      if (t.data) tiles.push_back(t);
    // One failed tile gives up the whole surface, so a level with a hole in it is neither used nor
    // cached.
    if (std::count(failed.begin(), failed.end(), 1) > 0) {
      FreeTiles(tiles);
      return fail("Recast");
    }
    if (tiles.empty()) return fail("nothing walkable");
    // Written now, while the list still owns the bytes; further down they pass to the mesh.
    if (!cacheFile_.empty()) WriteCache(key, tiles);
  }

  dtNavMeshParams params{};
  rcVcopy(params.orig, bmin);
  params.tileWidth = float(kSettings.tileCells) * kSettings.cellSize;
  params.tileHeight = params.tileWidth;
  params.maxTiles = tiles_x * tiles_y;
  params.maxPolys = 1 << (22 - tile_bits);
  mesh_ = dtAllocNavMesh();
  if (dtStatusFailed(mesh_->init(&params))) {
    FreeTiles(tiles);
    ReleaseSurface();
    return fail("Detour mesh");
  }
  // The mesh owns each tile's data from here; it links tiles as they come.
  bool added = true;
  // A null pointer marks a tile as handed over. After the first refusal the rest are not offered,
  // so FreeTiles() frees exactly those the mesh did not take, and freeing the mesh frees the
  // others.
  for (Tile& t : tiles) {
    if (added && dtStatusSucceed(mesh_->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr)))
      t.data = nullptr;
    else
      added = false;
  }
  if (!added) {
    FreeTiles(tiles);
    ReleaseSurface();
    if (loadedFromCache_) {
      // It checked out but Detour would not take it: build it afresh (the
      // new file replaces it).
      Log::Write("Navigation: the cached surface " + cacheFile_.filename().string() +
                 " would not load; building it afresh");
      // With the flag set, the inner call skips ReadCache() and leaves loadedFromCache_ false, so
      // a second refusal ends in the failure below and not in another round.
      distrustCache_ = true;
      Rebuild(surface);
      distrustCache_ = false;
      return;
    }
    return fail("Detour tile");
  }
  query_ = dtAllocNavMeshQuery();
  // Room for every agent of the scene, switched on or not yet.
  int agents = int(enrolled_.size());
  int in_scene = 0;
  for (NavMeshAgent* a : NavMeshAgent::All())
    if (a->object() && a->object()->scene() == surface.object()->scene()) ++in_scene;
  // Sized up front because growing later means making a new crowd and joining everyone again.
  agents = std::max(agents, in_scene);
  if (dtStatusFailed(query_->init(mesh_, 2048)) ||
      !CreateCrowd(std::max(kFirstCrowdCapacity, agents))) {
    ReleaseSurface();
    return fail("Detour crowd");
  }
  surface.built = true;
  // Sleeping agents stay enrolled and join through AwakeChanged().
  for (NavMeshAgent* a : enrolled_)
    if (a->awake()) Join(*a);
}

// Enrolling twice has no effect. Without a surface the agent is only listed, and Rebuild() joins
// it later.
void RecastNavigation::Enroll(NavMeshAgent& a) {
  if (a.enrolment >= 0) return;
  a.enrolment = int(enrolled_.size());
  enrolled_.push_back(&a);
  if (crowd_ && a.awake()) Join(a);
}

// The last agent fills the gap, so removal does not shift the list: taking A from [A, B, C] leaves
// [C, B] with C's index set to 0. The final assignment must come last, because when the agent is
// itself the last one, the lines before it give it its old index again.
void RecastNavigation::Withdraw(NavMeshAgent& a) {
  if (a.enrolment < 0) return;
  if (a.crowdEntry >= 0) Leave(size_t(a.crowdEntry));
  const size_t entry = size_t(a.enrolment);
  enrolled_[entry] = enrolled_.back();
  enrolled_[entry]->enrolment = int(entry);
  enrolled_.pop_back();
  a.enrolment = -1;
}

// Compares the wanted state with crowdEntry, so a repeated call changes nothing.
void RecastNavigation::AwakeChanged(NavMeshAgent& a) {
  if (a.awake() && a.crowdEntry < 0 && crowd_)
    Join(a);
  else if (!a.awake() && a.crowdEntry >= 0)
    Leave(size_t(a.crowdEntry));
}

// Replaces the crowd, which makes all of its agent indices void; callers must have emptied agents_
// first. 0.6 is the largest agent radius the crowd is set up for.
bool RecastNavigation::CreateCrowd(int capacity) {
  if (crowd_) dtFreeCrowd(crowd_);
  crowd_ = dtAllocCrowd();
  crowdCapacity_ = 0;
  if (!crowd_->init(capacity, 0.6f, mesh_)) return false;
  crowdCapacity_ = capacity;
  // Velocities tried per agent and update: the fine search refines twice
  // over two rings of five directions (22), the coarse one once over one (6).
  dtObstacleAvoidanceParams fine = *crowd_->getObstacleAvoidanceParams(kFineAvoidance);
  fine.adaptiveDivs = 5;
  fine.adaptiveRings = 2;
  fine.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(kFineAvoidance, &fine);
  dtObstacleAvoidanceParams coarse = fine;
  coarse.adaptiveRings = 1;
  coarse.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(kCoarseAvoidance, &coarse);
  return true;
}

void RecastNavigation::Join(NavMeshAgent& a) {
  // The 17th agent of a crowd of 16 leads here: everyone is marked as off the surface, the crowd
  // is remade for 32, and each joins anew. Those inner calls find room and do not grow it again.
  if (int(agents_.size()) >= crowdCapacity_) {
    // Detour's crowd has a fixed size: a larger one takes everyone over.
    std::vector<Agent> walking = std::move(agents_);
    // A moved-from vector's content is unspecified, so it is cleared explicitly.
    agents_.clear();
    for (Agent& entry : walking) {
      entry.agent->onSurface = false;
      entry.agent->crowdEntry = -1;
    }
    if (!CreateCrowd(crowdCapacity_ * 2)) {
      Log::Write("Navigation: the crowd could not grow");
      return;
    }
    for (Agent& entry : walking) Join(*entry.agent);
  }
  // Radius and height are read only here, so a later change to them takes effect when the agent
  // next joins; speed, flags and avoidance are refreshed by Update().
  dtCrowdAgentParams params{};
  params.radius = a.radius;
  params.height = a.height;
  params.maxAcceleration = 20.0f;
  params.maxSpeed = a.speed;
  // Ranges scale with the agent: a radius of 0.5 looks for neighbours within 4 units and
  // straightens its path within 15.
  params.collisionQueryRange = params.radius * 8.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.updateFlags = kWalkingFlags;
  params.obstacleAvoidanceType = kFineAvoidance;
  params.separationWeight = 2.0f;
  const glm::vec3 p = a.transform().position();
  const float pos[3] = {p.x, p.y, p.z};
  const int index = crowd_->addAgent(pos, &params);
  // Detour had no free slot: the agent remains enrolled but off the surface.
  if (index < 0) return;
  a.crowdEntry = int(agents_.size());
  agents_.push_back({&a, index});
  a.onSurface = true;
  a.TakeNewDestination();
  if (a.hasDestination()) a.SetDestination(a.destination());  // asked for before it joined
}

// Fills the gap with the last entry, as Withdraw() does. The moved agent keeps its Detour index;
// only its place in agents_ changes. When the last entry itself leaves, there is nobody to
// renumber.
void RecastNavigation::Leave(size_t entry) {
  crowd_->removeAgent(agents_[entry].index);
  NavMeshAgent* a = agents_[entry].agent;
  a->onSurface = false;
  a->crowdEntry = -1;
  agents_[entry] = agents_.back();
  agents_.pop_back();
  if (entry < agents_.size()) agents_[entry].agent->crowdEntry = int(entry);
}

void RecastNavigation::Update(float seconds) {
  if (!crowd_) return;
  // Agents join with filter type 0, so destinations are looked up under the same rules as the
  // paths leading to them.
  const dtQueryFilter* filter = crowd_->getFilter(0);
  for (const Agent& entry : agents_) {
    NavMeshAgent* a = entry.agent;
    dtCrowdAgent* ca = crowd_->getEditableAgent(entry.index);
    ca->params.maxSpeed = a->speed;
    if (!a->hasDestination()) {
      ca->params.updateFlags = kStandingFlags;
      crowd_->resetMoveTarget(entry.index);
      continue;
    }
    // This update's distance is known only after the crowd has moved, so the choice rests on the
    // value already held. Exactly 30 counts as near.
    const bool far = a->remainingDistance > kFineAvoidanceRange;
    ca->params.updateFlags = far ? kFarWalkingFlags : kWalkingFlags;
    ca->params.obstacleAvoidanceType = far ? kCoarseAvoidance : kFineAvoidance;
    // Asked for once per new destination, as each request makes Detour plan the path again. The
    // search can succeed without finding a polygon, hence the separate check of ref.
    if (a->TakeNewDestination()) {
      const glm::vec3 d = a->destination();
      const float target[3] = {d.x, d.y, d.z};
      dtPolyRef ref = 0;
      float nearest[3];
      if (dtStatusSucceed(query_->findNearestPoly(target, kSearchExtents, filter, &ref, nearest)) &&
          ref)
        crowd_->requestMoveTarget(entry.index, ref, nearest);
    }
  }
  // With no time passed the crowd stands still, but positions and distances are still copied out
  // below.
  if (seconds > 0.0f) crowd_->update(seconds, nullptr);
  for (const Agent& entry : agents_) {
    NavMeshAgent* a = entry.agent;
    const dtCrowdAgent* ca = crowd_->getAgent(entry.index);
    const glm::vec3 position(ca->npos[0], ca->npos[1], ca->npos[2]);
    // The crowd's position wins: a transform moved elsewhere while its agent is in the crowd is
    // overwritten here.
    a->transform().SetPosition(position);
    if (!a->hasDestination()) {
      a->remainingDistance = 0.0f;
      continue;
    }
    // Along the corridor's corners to the target.
    float remaining = 0.0f;
    glm::vec3 from = position;
    // From (0, 0, 0) over corners (3, 0, 0) and (3, 0, 4) this gives 3 + 4 = 7, where the straight
    // line would give 5.
    for (int c = 0; c < ca->ncorners; ++c) {
      glm::vec3 corner(ca->cornerVerts[c * 3], ca->cornerVerts[c * 3 + 1],
                       ca->cornerVerts[c * 3 + 2]);
      remaining += glm::length(corner - from);
      from = corner;
    }
    // Without corners, as before a path is found, the sum would be 0 and the agent would count as
    // arrived at once; the straight line stands in.
    if (ca->ncorners == 0) remaining = glm::length(a->destination() - position);
    a->remainingDistance = remaining;
    if (remaining <= a->stoppingDistance) {
      crowd_->resetMoveTarget(entry.index);
      a->Stop();
    }
  }
}

}  // namespace ls

namespace ls {
namespace {

// A cache file: magic, format, tile count, key; each tile as x, y, size and
// Detour's bytes; then the hash of everything before it.
struct CacheHeader {
  // The header is written and read as raw memory: 8 + 4 + 4 + 8 = 24 bytes without padding, in the
  // machine's own byte order.
  char magic[8];
  uint32_t format;
  uint32_t tiles;
  uint64_t key;
};
struct CacheTileHeader {
  int32_t x, y, size;
};

}  // namespace

// A missing or very short file returns false silently; a rejected one is logged. In either case
// `tiles` comes back empty, so Rebuild() can go on to build.
bool RecastNavigation::ReadCache(uint64_t key, std::vector<Tile>& tiles) const {
  std::ifstream in(cacheFile_, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff length = in.tellg();
  if (length < std::streamoff(sizeof(CacheHeader) + sizeof(uint64_t))) return false;
  std::vector<unsigned char> bytes(static_cast<size_t>(length));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) return false;
  // The trailing hash is not part of what it covers: one tile of 100 bytes gives a body of 24 + 12
  // + 100 = 136 in a file of 144.
  const size_t body = bytes.size() - sizeof(uint64_t);
  uint64_t stored_hash;
  std::memcpy(&stored_hash, bytes.data() + body, sizeof stored_hash);
  CacheHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  auto reject = [&](const char* why) {
    Log::Write("Navigation: the cached surface " + cacheFile_.filename().string() + " " + why +
               "; building it afresh");
    FreeTiles(tiles);
    return false;
  };
  // Checked before the header's fields are used, so a damaged file is not reported as one for
  // other geometry.
  if (Hash(bytes.data(), body) != stored_hash) return reject("is damaged");
  if (std::memcmp(header.magic, kCacheMagic, sizeof kCacheMagic) != 0 ||
      header.format != kCacheFormat || header.key != key)
    return reject("was made for other geometry");
  size_t at = sizeof header;
  for (uint32_t i = 0; i < header.tiles; ++i) {
    CacheTileHeader th;
    if (at + sizeof th > body) return reject("is cut short");
    std::memcpy(&th, bytes.data() + at, sizeof th);
    at += sizeof th;
    // The check above ensures that `at` is no greater than body, so the subtraction cannot wrap,
    // and a huge size cannot overflow a sum.
    if (th.size <= 0 || size_t(th.size) > body - at) return reject("is cut short");
    // Detour's own allocator, because the mesh will free the data with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(size_t(th.size), DT_ALLOC_PERM));
    std::memcpy(data, bytes.data() + at, size_t(th.size));
    at += size_t(th.size);
    tiles.push_back({th.x, th.y, data, th.size});
  }
  // The tiles must end exactly at the hash. An empty list is refused too, since a surface without
  // tiles is not written.
  if (at != body || tiles.empty()) return reject("is cut short");
  return true;
}

// A failure here is only logged; the surface in memory is used all the same. The file is put
// together in memory first so that the hash can cover it whole.
void RecastNavigation::WriteCache(uint64_t key, const std::vector<Tile>& tiles) const {
  std::vector<unsigned char> bytes;
  auto append = [&bytes](const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), p, p + size);
  };
  CacheHeader header{};
  std::memcpy(header.magic, kCacheMagic, sizeof kCacheMagic);
  header.format = kCacheFormat;
  header.tiles = uint32_t(tiles.size());
  header.key = key;
  append(&header, sizeof header);
  for (const Tile& t : tiles) {
    const CacheTileHeader th{t.x, t.y, t.size};
    append(&th, sizeof th);
    append(t.data, size_t(t.size));
  }
  const uint64_t hash = Hash(bytes.data(), bytes.size());
  append(&hash, sizeof hash);
  // Written beside it and renamed over it, so a crash leaves the old file
  // or the new one, never half of one.
  std::error_code error;
  // The error is not checked here: if the folder is missing, opening the file fails and is
  // reported below.
  std::filesystem::create_directories(cacheDirectory_, error);
  std::filesystem::path temporary = cacheFile_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test catches those
    // as well as the flush.
    if (!out.flush()) {
      Log::Write("Navigation: could not write the surface cache to " + temporary.string() +
                 "; check that the folder is writable");
      return;
    }
  }
  // The stream's block has ended, so the file is closed by now; Windows would not rename it while
  // open.
  std::filesystem::rename(temporary, cacheFile_, error);
  if (error)
    Log::Write("Navigation: could not keep the surface cache at " + cacheFile_.string() + " (" +
               error.message() + ")");
}

}  // namespace ls
