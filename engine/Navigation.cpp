#include "engine/Navigation.h"

#include <algorithm>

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

namespace {

std::vector<NavMeshAgent*>& Agents() {
  static std::vector<NavMeshAgent*> agents;
  return agents;
}

}  // namespace

NavMeshAgent::NavMeshAgent() {
  Agents().push_back(this);
}
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed(other.speed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      remainingDistance(other.remainingDistance),
      destination_(other.destination_),
      hasDestination_(other.hasDestination_),
      destinationChanged_(other.destinationChanged_),
      stopped_(other.stopped_),
      awake_(other.awake_) {
  Agents().push_back(this);
}
NavMeshAgent::~NavMeshAgent() {
  std::erase(Agents(), this);
}

const std::vector<NavMeshAgent*>& NavMeshAgent::All() {
  return Agents();
}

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
