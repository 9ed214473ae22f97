#pragma once
// Navigation on Recast and Detour: the surface is built from the static
// colliders active when it is rebuilt, as square tiles built side by side on
// the engine's worker threads, and agents walk it as a Detour crowd that
// holds every awake agent of the live scene (it grows when more join).
//
// With a cache folder, a level's surface is kept there under a hash of its
// geometry and build settings; a later rebuild of the same geometry reads it
// back instead of building it. A cache file that does not check out is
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
  bool HasSurface() const { return mesh_ != nullptr; }

  // Where built surfaces are kept (the profile's folder); empty, the
  // default: every rebuild builds.
  void SetCacheDirectory(std::filesystem::path directory) {
    cacheDirectory_ = std::move(directory);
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
    Ref<NavMeshAgent> agent;
    int index = -1;  // in the crowd
  };
  struct Tile {
    int x = 0, y = 0;
    unsigned char* data = nullptr;  // Detour tile data, dtAlloc'ed
    int size = 0;
  };
  void ReleaseSurface();
  bool CreateCrowd(int capacity);
  void SyncAgents();
  void Join(NavMeshAgent& a);
  void Leave(size_t entry);
  bool ReadCache(uint64_t key, std::vector<Tile>& tiles) const;
  void WriteCache(uint64_t key, const std::vector<Tile>& tiles) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  int crowdCapacity_ = 0;
  std::vector<Agent> agents_;  // NavMeshAgent::crowdEntry indexes this
  std::filesystem::path cacheDirectory_;
  std::filesystem::path cacheFile_;
  bool loadedFromCache_ = false;
};

}  // namespace ls
