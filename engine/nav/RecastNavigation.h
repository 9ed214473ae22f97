#pragma once
// Navigation on Recast and Detour: the surface is built from the static
// colliders active when it is rebuilt (not those of bodies, nor of anything
// that walks the surface itself), as square tiles built side by side on
// the engine's worker threads, and agents walk it as a Detour crowd that
// holds every awake agent enrolled (it grows when more join).
//
// A level's surface is kept in a cache folder (by default "navmesh" beside
// the player's profile file; none for a profile in memory) under a hash of
// its geometry and build settings; a later rebuild of the same geometry reads
// it back instead of building it. A cache file that does not check out is
// ignored and written afresh.
#include <cstdint>
#include <filesystem>
#include <vector>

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
  void Enroll(NavMeshAgent& agent) override;
  void Withdraw(NavMeshAgent& agent) override;
  void AwakeChanged(NavMeshAgent& agent) override;
  bool HasSurface() const { return mesh_ != nullptr; }

  // Where built surfaces are kept, instead of beside the profile.
  void SetCacheDirectory(std::filesystem::path directory) {
    cacheDirectory_ = std::move(directory);
    cacheChosen_ = true;
  }
  // The cache file for the surface last rebuilt (empty without a cache).
  const std::filesystem::path& cacheFile() const { return cacheFile_; }
  // Whether the last rebuild read its surface from the cache.
  bool loadedFromCache() const { return loadedFromCache_; }
  int tileCount() const;
  int crowdCapacity() const { return crowdCapacity_; }
  int agentsInCrowd() const { return int(agents_.size()); }

 private:
  struct Agent {
    NavMeshAgent* agent = nullptr;  // enrolled agents withdraw before they go
    int index = -1;                 // in the crowd
  };
  struct Tile {
    int x = 0, y = 0;
    unsigned char* data = nullptr;  // Detour tile data, dtAlloc'ed
    int size = 0;
  };
  void ReleaseSurface();
  bool CreateCrowd(int capacity);
  void Join(NavMeshAgent& a);
  void Leave(size_t entry);
  bool ReadCache(uint64_t key, std::vector<Tile>& tiles) const;
  void WriteCache(uint64_t key, const std::vector<Tile>& tiles) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  int crowdCapacity_ = 0;
  std::vector<NavMeshAgent*> enrolled_;  // NavMeshAgent::enrolment indexes this
  std::vector<Agent> agents_;            // in the crowd; NavMeshAgent::crowdEntry indexes this
  std::filesystem::path cacheDirectory_;
  bool cacheChosen_ = false;    // SetCacheDirectory was called
  bool distrustCache_ = false;  // rebuilding after a cached surface failed to load
  std::filesystem::path cacheFile_;
  bool loadedFromCache_ = false;
};

}  // namespace ls
