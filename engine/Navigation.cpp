#include "engine/Navigation.h"

#include "engine/Engine.h"
#include "engine/Register.h"

namespace ls {

void NavMeshSurface::BuildNavMesh() {
  ++builds;
  if (Engine* engine = Engine::Current())
    if (NavigationSystem* navigation = engine->navigation()) navigation->Rebuild(*this);
}

void NavMeshSurface::Describe(ClassBuilder<NavMeshSurface>& c) {
  c("builds", &NavMeshSurface::builds)("built", &NavMeshSurface::built)
      .op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}
LS_REGISTER_CLASS(NavMeshSurface);

void NavMeshAgent::SetDestination(const glm::vec3& target) {
  destination_ = target;
  hasDestination_ = true;
  destinationChanged_ = true;
  stopped_ = false;
}

void NavMeshAgent::Describe(ClassBuilder<NavMeshAgent>& c) {
  c("speed", &NavMeshAgent::speed)("stoppingDistance", &NavMeshAgent::stoppingDistance)(
      "remainingDistance", &NavMeshAgent::remainingDistance)("onSurface", &NavMeshAgent::onSurface)
      .op("Stop", &NavMeshAgent::Stop);
}
LS_REGISTER_CLASS(NavMeshAgent);

}  // namespace ls
