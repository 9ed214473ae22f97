#include "engine/nav/RecastNavigation.h"

// Recast.h before the others that use its types.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"

namespace ls {
namespace {

// Coarse enough to rebuild a level in well under 50 ms, fine enough for
// open ground between buildings.
constexpr float kCellSize = 0.9f;
constexpr float kCellHeight = 0.2f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentRadius = 0.3f;
constexpr float kAgentClimb = 0.5f;
constexpr int kMaxAgents = 128;
const float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};

// The walkable geometry: every static solid collider, as the triangles of
// its box (spheres and capsules by their bounds).
struct Geometry {
  std::vector<float> vertices;
  std::vector<int> triangles;

  void AddBox(const Collider& c) {
    const Transform& t = c.object()->transform();
    glm::vec3 half = c.shape == ColliderShape::Box ? c.size * 0.5f
                     : c.shape == ColliderShape::Sphere
                         ? glm::vec3(c.radius)
                         : glm::vec3(c.radius, c.height * 0.5f, c.radius);
    const int base = int(vertices.size() / 3);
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
    for (const auto& f : faces)
      triangles.insert(triangles.end(), {base + f[0], base + f[2], base + f[1]});
  }
};

}  // namespace

RecastNavigation::RecastNavigation() = default;

RecastNavigation::~RecastNavigation() {
  ReleaseSurface();
}

void RecastNavigation::ReleaseSurface() {
  if (crowd_) dtFreeCrowd(crowd_);
  if (query_) dtFreeNavMeshQuery(query_);
  if (mesh_) dtFreeNavMesh(mesh_);
  crowd_ = nullptr;
  query_ = nullptr;
  mesh_ = nullptr;
  agents_.clear();
}

void RecastNavigation::Rebuild(NavMeshSurface& surface) {
  ReleaseSurface();
  surface.built = false;
  Geometry geometry;
  for (Collider* c : Collider::All()) {
    SceneObject* o = c->object();
    if (!o || c->isTrigger || !c->enabled() || !o->activeInHierarchy()) continue;
    if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && !rb->isKinematic)
      continue;  // moving things
    if (o->scene() != surface.object()->scene()) continue;
    geometry.AddBox(*c);
  }
  if (geometry.triangles.empty()) {
    Log::Write("Navigation: no static colliders to build a surface from");
    return;
  }
  rcConfig cfg{};
  cfg.cs = kCellSize;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45.0f;
  cfg.walkableHeight = int(std::ceil(kAgentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(kAgentClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(kAgentRadius / cfg.cs));
  cfg.maxEdgeLen = int(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = 1.0f * cfg.ch;
  const int nverts = int(geometry.vertices.size() / 3);
  const int ntris = int(geometry.triangles.size() / 3);
  rcCalcBounds(geometry.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  auto fail = [&](const char* step) {
    Log::Write(std::string("Navigation: the surface could not be built (") + step + ")");
  };
  rcHeightfield* solid = rcAllocHeightfield();
  std::vector<unsigned char> areas(size_t(ntris), 0);
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  auto cleanup = [&] {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(contours);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  };
  bool ok =
      rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  if (ok) {
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), nverts,
                            geometry.triangles.data(), ntris, areas.data());
    ok = rcRasterizeTriangles(&ctx, geometry.vertices.data(), nverts, geometry.triangles.data(),
                              areas.data(), ntris, *solid, cfg.walkableClimb);
  }
  if (ok) {
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
         rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
         rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
         rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) &&
         rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh);
  }
  if (!ok || pmesh->npolys == 0) {
    cleanup();
    return fail(ok ? "nothing walkable" : "Recast");
  }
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
  params.walkableHeight = kAgentHeight;
  params.walkableRadius = kAgentRadius;
  params.walkableClimb = kAgentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  ok = dtCreateNavMeshData(&params, &data, &size);
  cleanup();
  if (!ok) return fail("Detour data");
  mesh_ = dtAllocNavMesh();
  if (dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    ReleaseSurface();
    return fail("Detour mesh");
  }
  query_ = dtAllocNavMeshQuery();
  crowd_ = dtAllocCrowd();
  if (dtStatusFailed(query_->init(mesh_, 2048)) || !crowd_->init(kMaxAgents, 0.6f, mesh_)) {
    ReleaseSurface();
    return fail("Detour crowd");
  }
  surface.built = true;
}

void RecastNavigation::SyncAgents() {
  // Agents that are gone or switched off leave the crowd; new ones join.
  for (auto it = agents_.begin(); it != agents_.end();) {
    NavMeshAgent* a = it->second.agent.get();
    const bool active = a && a->enabled() && a->object()->activeInHierarchy();
    if (!active) {
      crowd_->removeAgent(it->second.index);
      if (a) a->onSurface = false;
      it = agents_.erase(it);
    } else {
      ++it;
    }
  }
  Engine& engine = Engine::Get();
  for (NavMeshAgent* a : engine.FindObjectsOfType<NavMeshAgent>()) {
    if (!a->enabled() || agents_.count(a)) continue;
    dtCrowdAgentParams params{};
    params.radius = a->radius;
    params.height = a->height;
    params.maxAcceleration = 20.0f;
    params.maxSpeed = a->speed;
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    params.separationWeight = 2.0f;
    const glm::vec3 p = a->transform().position();
    const float pos[3] = {p.x, p.y, p.z};
    const int index = crowd_->addAgent(pos, &params);
    if (index < 0) continue;
    agents_[a] = {a, index};
    a->onSurface = true;
    a->TakeNewDestination();
    if (a->hasDestination()) a->SetDestination(a->destination());  // asked for before it joined
  }
}

void RecastNavigation::Update(float seconds) {
  if (!crowd_) return;
  SyncAgents();
  const dtQueryFilter* filter = crowd_->getFilter(0);
  for (auto& [key, entry] : agents_) {
    NavMeshAgent* a = entry.agent.get();
    dtCrowdAgent* ca = crowd_->getEditableAgent(entry.index);
    ca->params.maxSpeed = a->speed;
    if (!a->hasDestination()) {
      crowd_->resetMoveTarget(entry.index);
      continue;
    }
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
  if (seconds > 0.0f) crowd_->update(seconds, nullptr);
  for (auto& [key, entry] : agents_) {
    NavMeshAgent* a = entry.agent.get();
    const dtCrowdAgent* ca = crowd_->getAgent(entry.index);
    const glm::vec3 position(ca->npos[0], ca->npos[1], ca->npos[2]);
    a->transform().SetPosition(position);
    if (!a->hasDestination()) {
      a->remainingDistance = 0.0f;
      continue;
    }
    // Along the corridor's corners to the target.
    float remaining = 0.0f;
    glm::vec3 from = position;
    for (int c = 0; c < ca->ncorners; ++c) {
      glm::vec3 corner(ca->cornerVerts[c * 3], ca->cornerVerts[c * 3 + 1],
                       ca->cornerVerts[c * 3 + 2]);
      remaining += glm::length(corner - from);
      from = corner;
    }
    if (ca->ncorners == 0) remaining = glm::length(a->destination() - position);
    a->remainingDistance = remaining;
    if (remaining <= a->stoppingDistance) {
      crowd_->resetMoveTarget(entry.index);
      a->Stop();
    }
  }
}

}  // namespace ls
