#pragma once
// Navigation on Recast and Detour: the surface is built from the static
// colliders active when it is rebuilt (one tile), and agents walk it as a
// Detour crowd.
#include <map>
#include <memory>

#include "engine/Navigation.h"
#include "engine/Object.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace ls {

class RecastNavigation final : public NavigationSystem {
 public:
  RecastNavigation();
  ~RecastNavigation() override;

  void Rebuild(NavMeshSurface& surface) override;
  void Update(float seconds) override;
  bool HasSurface() const { return mesh_ != nullptr; }

 private:
  struct Agent {
    Ref<NavMeshAgent> agent;
    int index = -1;  // in the crowd
  };
  void ReleaseSurface();
  void SyncAgents();

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  std::map<NavMeshAgent*, Agent> agents_;
};

}  // namespace ls
