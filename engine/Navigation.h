#pragma once
// The navigation surface: where agents may walk, rebuilt at run time from the
// scene's static geometry. The navigation system behind it plugs into the
// engine (Engine::SetNavigation); without one, a rebuild only counts.
#include "engine/Component.h"

namespace ls {

class NavMeshSurface;

class NavigationSystem {
 public:
  virtual ~NavigationSystem() = default;
  virtual void Rebuild(NavMeshSurface& surface) = 0;
};

class NavMeshSurface : public Component {
 public:
  // Rebuilds the surface from the static colliders active at this moment.
  void BuildNavMesh();
  int builds = 0;  // rebuilds since the scene loaded

  static void SetSystem(NavigationSystem* system) { system_ = system; }
  static void Describe(ClassBuilder<NavMeshSurface>& c);

 private:
  static inline NavigationSystem* system_ = nullptr;
};

}  // namespace ls
