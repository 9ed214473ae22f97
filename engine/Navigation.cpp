/*
 * Connects surfaces and agents to whatever navigation system the current engine holds; the walking
 * itself happens there. An agent is listed from construction to destruction, but enrolled only for
 * the shorter span in which it is enabled. A new destination just leaves state and a flag for that
 * system to collect, and without an engine or a system the calls to it are skipped.
 */
#include "engine/Navigation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Register.h"

namespace ls {

void NavMeshSurface::BuildNavMesh() {
  // Counted even when there is no navigation system to do the rebuild; `built` is not touched
  // here.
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

NavigationSystem* CurrentNavigation() {
  Engine* engine = Engine::Current();
  return engine ? engine->navigation() : nullptr;
}

}  // namespace

NavMeshAgent::NavMeshAgent() {
  Agents().push_back(this);
}
// The copy has no enrolment or crowdEntry yet: both stay at -1, since those records belong to
// `other`.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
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
  // Torn down without its removal hooks: it still leaves the crowd.
  if (enrolment >= 0)
    if (NavigationSystem* navigation = CurrentNavigation()) navigation->Withdraw(*this);
  std::erase(Agents(), this);
}

void NavMeshAgent::OnEnable() {
  if (NavigationSystem* navigation = CurrentNavigation()) navigation->Enroll(*this);
}

void NavMeshAgent::OnDisable() {
  if (NavigationSystem* navigation = CurrentNavigation()) navigation->Withdraw(*this);
}

void NavMeshAgent::SetAwake(bool value) {
  if (awake_ == value) return;
  // Set before the system is told, so that AwakeChanged finds the new state; an agent not enrolled
  // just keeps the flag.
  awake_ = value;
  if (enrolment >= 0)
    if (NavigationSystem* navigation = CurrentNavigation()) navigation->AwakeChanged(*this);
}

const std::vector<NavMeshAgent*>& NavMeshAgent::All() {
  return Agents();
}

void NavMeshAgent::SetDestination(const glm::vec3& target) {
  destination_ = target;
  hasDestination_ = true;
  // Raised even when the target is the same as before, and lowered by TakeNewDestination. The next
  // line undoes an earlier Stop.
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
