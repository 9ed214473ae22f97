// The yardstick for the mission benchmarks: the same level written straight
// on Bullet and Detour, with no engine in between. The same boxes and
// capsules in a Bullet world stepped every 0.02 s, the same navigation
// surface built by Recast with the same settings and tiles, the same crowd
// with the same agent settings (including the coarser steering of agents far
// from their target), and the same frames: the enemies' capsules follow
// their agents before each step, and each enemy turns to face the player.
// What the engine adds on top of this is its own cost.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
// Recast.h before the others that use its types.
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "bench/MissionLevel.h"

namespace {

// The engine's navigation settings, written out again.
constexpr float kCellSize = 0.9f, kCellHeight = 0.2f;
constexpr float kAgentHeight = 2.0f, kAgentRadius = 0.3f, kAgentClimb = 0.5f;
// A tile is 48 cells of 0.9, so 43.2 units along each side.
constexpr int kTileCells = 48;
constexpr float kFineRange = 30.0f;  // nearer than this to its target an agent steers finely
constexpr unsigned char kNear = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                DT_CROWD_SEPARATION;
// The same as kNear without DT_CROWD_OPTIMIZE_VIS, which saves far agents the raycasts that
// shorten their path corridor.
constexpr unsigned char kFar = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                               DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;

// A triangle soup in the flat layout Recast reads: three floats a vertex, three indices a
// triangle.
struct Triangles {
  std::vector<float> vertices;
  std::vector<int> indices;
  void Add(const bench::Box& box) {
    const glm::vec3 half = box.size * 0.5f;
    const int base = int(vertices.size() / 3);
    // The bits of the corner number choose the sides: bit 0 for x, bit 1 for y, bit 2 for z.
    // Corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
      vertices.push_back(box.centre.x + (i & 1 ? half.x : -half.x));
      vertices.push_back(box.centre.y + (i & 2 ? half.y : -half.y));
      vertices.push_back(box.centre.z + (i & 4 ? half.z : -half.z));
    }
    static const int faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5},
                                     {0, 4, 5}, {0, 5, 1}, {2, 3, 7}, {2, 7, 6},
                                     {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    // The last two corners are swapped to turn the normals outwards. The top face {2, 3, 7} goes
    // in as 2, 7, 3, whose normal points up; in the table's order it would point down and Recast
    // would not mark it walkable.
    for (const auto& f : faces)
      indices.insert(indices.end(), {base + f[0], base + f[2], base + f[1]});
  }
};

Triangles LevelTriangles() {
  Triangles t;
  t.Add(bench::kGround);
  for (int b = 0; b < bench::kBlocks; ++b) t.Add(bench::Block(b));
  return t;
}

// One Recast tile, as Detour data (nullptr when nothing is walkable there).
unsigned char* BuildTile(const Triangles& g, const float* bmin, const float* bmax, int tx, int ty,
                         int* size) {
  // bmin and bmax bound the whole level, and the tile's own box is cut from them below. The caller
  // owns the returned data; size is only meaningful when the result is not nullptr.
  rcConfig cfg{};
  cfg.cs = kCellSize;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45.0f;
  // World sizes become whole cells, rounded to the cautious side: height 2.0 / 0.2 gives 10, climb
  // 0.5 / 0.2 = 2.5 gives 2, and radius 0.3 / 0.9 gives 1.
  cfg.walkableHeight = int(std::ceil(kAgentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(kAgentClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(kAgentRadius / cfg.cs));
  cfg.maxEdgeLen = int(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  cfg.tileSize = kTileCells;
  // The tile is rasterized with a margin of 1 + 3 = 4 cells, so that erosion and regions at its
  // edge take the neighbouring geometry into account. The field is then 48 + 2 * 4 = 56 cells
  // wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  const float width = float(cfg.tileSize) * cfg.cs, border = float(cfg.borderSize) * cfg.cs;
  // With a tile width of 43.2 and a border of 3.6, tile 1 covers 39.6 to 90.0 from the level's
  // minimum, overlapping its neighbours by the border.
  cfg.bmin[0] = bmin[0] + float(tx) * width - border;
  cfg.bmin[1] = bmin[1];
  cfg.bmin[2] = bmin[2] + float(ty) * width - border;
  cfg.bmax[0] = bmin[0] + float(tx + 1) * width + border;
  cfg.bmax[1] = bmax[1];
  cfg.bmax[2] = bmin[2] + float(ty + 1) * width + border;

  // False turns off Recast's logging and timers, so they add nothing to the measured time.
  rcContext ctx(false);
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  const int nv = int(g.vertices.size() / 3), nt = int(g.indices.size() / 3);
  // Zero is Recast's unwalkable area. The marking step only writes to triangles within the slope
  // limit, so the upright sides of the boxes keep it.
  std::vector<unsigned char> areas(size_t(nt), 0);
  rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.indices.data(), nt,
                          areas.data());
  rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.indices.data(), areas.data(), nt, *solid,
                       cfg.walkableClimb);
  // This filter comes first because it can make spans walkable again, which would undo what the
  // ledge filter ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
  // Erosion works in whole cells, so walkable ground ends one cell, 0.9 units, from an obstacle,
  // although the agent's radius is 0.3.
  rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
  // The regions are grown from this distance field, so it has to be built before them.
  rcBuildDistanceField(&ctx, *chf);
  rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
  rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours);
  rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh);
  rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
  unsigned char* data = nullptr;
  // A tile without polygons skips this block and leaves data null, which BuildNavMesh takes as
  // nothing to add.
  if (pmesh->npolys > 0) {
    for (int i = 0; i < pmesh->npolys; ++i) {
      if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
      // A query filter only passes polygons that share a flag with its include mask. With flags
      // left at 0 no agent could find or cross the surface.
      pmesh->flags[i] = 1;
    }
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    p.walkableHeight = kAgentHeight;
    p.walkableRadius = kAgentRadius;
    p.walkableClimb = kAgentClimb;
    p.tileX = tx;
    p.tileY = ty;
    // The mesh's bounds are used rather than cfg's, because Recast has already taken the border
    // off them.
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &data, size)) data = nullptr;
  }
  // Detour's data is a packed copy, so the Recast stages can go as soon as it is made.
  rcFreeHeightField(solid);
  rcFreeCompactHeightfield(chf);
  rcFreeContourSet(contours);
  rcFreePolyMesh(pmesh);
  rcFreePolyMeshDetail(dmesh);
  return data;
}

// The level's surface, tile after tile on one thread.
dtNavMesh* BuildNavMesh(const Triangles& g) {
  float bmin[3], bmax[3];
  rcCalcBounds(g.vertices.data(), int(g.vertices.size() / 3), bmin, bmax);
  int w = 0, h = 0;
  rcCalcGridSize(bmin, bmax, kCellSize, &w, &h);
  // Rounded up so that a partly filled last tile is kept: 100 cells need (100 + 47) / 48 = 3
  // tiles.
  const int tx = (w + kTileCells - 1) / kTileCells, ty = (h + kTileCells - 1) / kTileCells;
  // Tile and polygon numbers share 22 bits of a reference. With 9 tiles, the next power of two is
  // 16, so tiles take 4 bits and 18 are left, or 262144 polygons a tile.
  const int tile_bits = int(dtIlog2(dtNextPow2(unsigned(tx * ty))));
  dtNavMeshParams params{};
  rcVcopy(params.orig, bmin);
  params.tileWidth = params.tileHeight = float(kTileCells) * kCellSize;
  params.maxTiles = tx * ty;
  params.maxPolys = 1 << (22 - tile_bits);
  dtNavMesh* mesh = dtAllocNavMesh();
  mesh->init(&params);
  for (int y = 0; y < ty; ++y)
    for (int x = 0; x < tx; ++x) {
      int size = 0;
      // DT_TILE_FREE_DATA hands the tile's memory to the mesh, which releases it when the mesh
      // itself is freed.
      if (unsigned char* data = BuildTile(g, bmin, bmax, x, y, &size))
        mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
    }
  return mesh;
}

// The level as one Bullet world and one Detour crowd, tied together by index: agents, remaining
// and facing run in parallel, and enemy i's capsule is bodies[firstEnemy + i]. The constructor
// builds the level and sends the agents off; each call of Frame then advances both sides by one
// frame.
struct BareMission {
  // Bullet
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared after the four parts it points to, so that it is built after them and destroyed
  // before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  // Declared after shapes, so bodies go before the shapes they point to.
  std::vector<std::unique_ptr<btCollisionObject>> bodies;  // ground, blocks, player, enemies
  size_t firstEnemy = 0;
  // Frame time that has not been stepped yet, carried from one frame to the next.
  double accumulator = 0.0;
  // Detour
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  std::vector<int> agents;
  // Distance each agent still had to go after the last crowd update; it picks fine or coarse
  // steering in the next frame.
  std::vector<float> remaining;
  std::vector<float> facing;

  explicit BareMission(int enemies) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Takes ownership of the shape. Bodies are appended in call order, which firstEnemy relies on.
    auto add = [&](btCollisionShape* shape, const glm::vec3& at, int flags) {
      shapes.emplace_back(shape);
      auto body = std::make_unique<btCollisionObject>();
      body->setCollisionShape(shape);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
      body->setCollisionFlags(body->getCollisionFlags() | flags);
      // As the engine does: things that do not move under physics are
      // never paired with each other.
      const int group =
          flags ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
      world.addCollisionObject(body.get(), group,
                               btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter |
                                                               btBroadphaseProxy::KinematicFilter));
      bodies.push_back(std::move(body));
    };
    auto box = [](const bench::Box& b) {
      // Bullet wants half extents, hence the 0.5.
      return new btBoxShape(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
    };
    auto capsule = [] {
      // Bullet's capsule height is the distance between the two sphere centres, so both end radii
      // come off. A capsule 2.0 tall with radius 0.3 would be given 1.4.
      return new btCapsuleShape(bench::kCapsuleRadius,
                                bench::kCapsuleHeight - 2.0f * bench::kCapsuleRadius);
    };
    // Positions in the level are at the feet, while a Bullet capsule is placed by its centre.
    const glm::vec3 lift(0.0f, bench::kCapsuleLift, 0.0f);
    add(box(bench::kGround), bench::kGround.centre, 0);
    for (int b = 0; b < bench::kBlocks; ++b) add(box(bench::Block(b)), bench::Block(b).centre, 0);
    add(capsule(), bench::kPlayerAt + lift, btCollisionObject::CF_KINEMATIC_OBJECT);
    firstEnemy = bodies.size();
    for (int e = 0; e < enemies; ++e) add(capsule(), bench::EnemyAt(e) + lift, 0);

    mesh = BuildNavMesh(LevelTriangles());
    query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    crowd = dtAllocCrowd();
    // The crowd has room for at least 16 agents, so 10 enemies still get 16 slots and addAgent
    // does not run out.
    crowd->init(std::max(16, enemies), 0.6f, mesh);
    dtObstacleAvoidanceParams fine = *crowd->getObstacleAvoidanceParams(1);
    fine.adaptiveDivs = 5;
    fine.adaptiveRings = 2;
    fine.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(1, &fine);
    // Slot 1 holds the fine sampling and slot 0 the coarse one; Frame switches agents between them
    // by number. Centre samples aside, fine tries 5 * 2 * 2 = 20 velocities and coarse 5 * 1 * 1 =
    // 5.
    dtObstacleAvoidanceParams coarse = fine;
    coarse.adaptiveRings = 1;
    coarse.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &coarse);

    const float extents[3] = {2.0f, 4.0f, 2.0f};
    const float target[3] = {bench::kPlayerAt.x, bench::kPlayerAt.y, bench::kPlayerAt.z};
    dtPolyRef target_ref = 0;
    float target_at[3];
    // The player stands still, so its nearest point on the surface is looked up once and shared by
    // the agents. The search reaches 2 units sideways and 4 up and down.
    query->findNearestPoly(target, extents, crowd->getFilter(0), &target_ref, target_at);
    for (int e = 0; e < enemies; ++e) {
      dtCrowdAgentParams p{};
      p.radius = 0.3f;
      p.height = 1.8f;
      p.maxAcceleration = 20.0f;
      p.maxSpeed = bench::kRunSpeed;
      p.collisionQueryRange = p.radius * 8.0f;
      p.pathOptimizationRange = p.radius * 30.0f;
      p.updateFlags = kNear;
      p.obstacleAvoidanceType = 1;
      p.separationWeight = 2.0f;
      const glm::vec3 at = bench::EnemyAt(e);
      const float pos[3] = {at.x, at.y, at.z};
      agents.push_back(crowd->addAgent(pos, &p));
      crowd->requestMoveTarget(agents.back(), target_ref, target_at);
    }
    // No distance is known before the first update, so this large value starts the agents on
    // coarse steering in the first frame, whatever their parameters say above.
    remaining.assign(agents.size(), 1e9f);
    facing.assign(agents.size(), 0.0f);
  }
  ~BareMission() {
    // The members are destroyed after this body runs, bodies before world, so the world must let
    // go of its raw pointers first.
    for (auto& body : bodies) world.removeCollisionObject(body.get());
    // The crowd and the query both point into the mesh, so the mesh is freed last.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }

  // Physics runs before the crowd, so the capsules stand where the previous frame's update left
  // the agents.
  void Frame() {
    // Physics steps for the frame's time, each with the capsules where their
    // agents stand.
    accumulator += bench::kFrame;
    // The small tolerance keeps rounding from delaying a step that is due. With frames of 1/60 and
    // steps of 0.02, six frames make exactly five steps, and the fifth falls due when the
    // accumulator is only about 0.02.
    while (accumulator + 1e-7 >= bench::kStep) {
      accumulator -= bench::kStep;
      for (size_t i = 0; i < agents.size(); ++i) {
        const float* p = crowd->getAgent(agents[i])->npos;
        btTransform t(btQuaternion(btVector3(0, 1, 0), facing[i]),
                      btVector3(p[0], p[1] + bench::kCapsuleLift, p[2]));
        bodies[firstEnemy + i]->setWorldTransform(t);
      }
      // With 0 substeps Bullet advances once by exactly the given time, leaving the division into
      // steps to the loop above.
      world.stepSimulation(bench::kStep, 0, bench::kStep);
    }
    // The crowd, each agent steering finely or coarsely by its distance.
    for (size_t i = 0; i < agents.size(); ++i) {
      dtCrowdAgent* a = crowd->getEditableAgent(agents[i]);
      const bool far = remaining[i] > kFineRange;
      a->params.updateFlags = far ? kFar : kNear;
      a->params.obstacleAvoidanceType = far ? 0 : 1;
    }
    crowd->update(float(bench::kFrame), nullptr);
    for (size_t i = 0; i < agents.size(); ++i) {
      const dtCrowdAgent* a = crowd->getAgent(agents[i]);
      const glm::vec3 at(a->npos[0], a->npos[1], a->npos[2]);
      float left = 0.0f;
      glm::vec3 from = at;
      // Adds up the path through the corners the crowd has found. From (0, 0, 0) by (3, 0, 0) to
      // (3, 0, 4) that is 3 + 4 = 7, where a straight line would give 5.
      for (int c = 0; c < a->ncorners; ++c) {
        const glm::vec3 corner(a->cornerVerts[c * 3], a->cornerVerts[c * 3 + 1],
                               a->cornerVerts[c * 3 + 2]);
        left += glm::length(corner - from);
        from = corner;
      }
      // Without corners there is no path to measure, and a sum of 0 would count as near, so the
      // straight distance to the player stands in.
      remaining[i] = a->ncorners ? left : glm::length(bench::kPlayerAt - at);
      const glm::vec3 to = bench::kPlayerAt - at;
      // The angle about y, with 0 facing +z: a player straight along +x gives a quarter turn. The
      // next physics step puts it into the capsule.
      facing[i] = std::atan2(to.x, to.z);
    }
  }
};

void BareMissionFrame(benchmark::State& state) {
  const int enemies = int(state.range(0));
  // Building the level and the warm-up frames happen before the timed loop, so neither is counted.
  BareMission mission(enemies);
  for (int i = 0; i < bench::kWarmUpFrames; ++i) mission.Frame();
  for (auto _ : state) mission.Frame();
  int moved = 0;
  for (int e = 0; e < enemies; ++e) {
    const float* p = mission.crowd->getAgent(mission.agents[size_t(e)])->npos;
    // More than 10 units from its start counts as having run. Without this check, a crowd that
    // never got a path would pass for a fast one.
    if (glm::length(glm::vec3(p[0], p[1], p[2]) - bench::EnemyAt(e)) > 10.0f) ++moved;
  }
  if (moved != enemies) state.SkipWithError("not every agent ran");
  state.counters["moved"] = moved;
  // Where the chase got to, to hold beside the engine's.
  double z = 0;
  for (int e = 0; e < enemies; ++e)
    z += mission.crowd->getAgent(mission.agents[size_t(e)])->npos[2];
  state.counters["mean_z"] = z / enemies;
}
// The iteration count is fixed so that each run times the same stretch of the chase. Agents change
// their steering as they close in, so a different number of frames would give a different average
// and another mean_z.
BENCHMARK(BareMissionFrame)
    ->ArgName("enemies")
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(bench::kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

// Recast and Detour building the level's surface, tile after tile.
void BareRebuildNavigation(benchmark::State& state) {
  // Gathered once outside the loop, so only turning the triangles into a surface is timed.
  const Triangles level = LevelTriangles();
  for (auto _ : state) {
    dtNavMesh* mesh = BuildNavMesh(level);
    benchmark::DoNotOptimize(mesh);
    // Freed in each pass so that meshes do not pile up; the time this takes is part of the result.
    dtFreeNavMesh(mesh);
  }
}
BENCHMARK(BareRebuildNavigation)->Unit(benchmark::kMicrosecond);

}  // namespace
