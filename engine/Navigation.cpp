#include "engine/Navigation.h"

#include "engine/Register.h"

namespace ls {

void NavMeshSurface::BuildNavMesh() {
  ++builds;
  if (system_) system_->Rebuild(*this);
}

void NavMeshSurface::Describe(ClassBuilder<NavMeshSurface>& c) {
  c("builds", &NavMeshSurface::builds).op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}
LS_REGISTER_CLASS(NavMeshSurface);

}  // namespace ls
