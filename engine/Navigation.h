#pragma once
// Navigation: a surface where agents may walk, rebuilt at run time from the
// static colliders active at that moment, and agents that move over it. The
// navigation system behind them (nav/RecastNavigation) plugs into the engine.
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

namespace ls {

class NavMeshSurface;
class NavMeshAgent;

class NavigationSystem {
 public:
  virtual ~NavigationSystem() = default;
  virtual void Rebuild(NavMeshSurface& surface) = 0;
  // Moves every agent for `seconds` of scaled time.
  virtual void Update(float seconds) = 0;
  // An agent starts walking (enabled, on an object active in a live scene)
  // or stops (disabled, switched off or destroyed); one put to sleep or
  // woken says so too.
  virtual void Enroll(NavMeshAgent& agent) = 0;
  virtual void Withdraw(NavMeshAgent& agent) = 0;
  virtual void AwakeChanged(NavMeshAgent& agent) = 0;
};

class NavMeshSurface : public Component {
 public:
  // Rebuilds the surface from the static colliders active at this moment.
  void BuildNavMesh();
  int builds = 0;      // rebuilds since the scene loaded
  bool built = false;  // the last rebuild produced a surface

  static void Describe(ClassBuilder<NavMeshSurface>& c);
};

// An agent walks to its destination over the surface at `speed`, stopping
// within stoppingDistance. Agents of switched-off objects wait where they are.
// Every agent of the live scene walks in the crowd: it enrolls with the
// navigation as it is enabled and withdraws as it is disabled or destroyed.
// One far from its destination steers round others more coarsely than one
// close to it; one with nowhere to go only keeps its distance.
class NavMeshAgent : public Behaviour {
 public:
  NavMeshAgent();
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  void OnEnable() override;
  void OnDisable() override;

  float speed = 3.5f;
  float stoppingDistance = 0.5f;
  float radius = 0.3f;
  float height = 1.8f;

  void SetDestination(const glm::vec3& target);
  void Stop() { stopped_ = true; }
  const glm::vec3& destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_ && !stopped_; }
  // Path length left to the destination (0 when there is none).
  float remainingDistance = 0.0f;
  bool onSurface = false;  // the agent stands on the navigation surface

  // An agent put to sleep (an enemy out of the fight) leaves the crowd and
  // stands where it is, keeping its destination; woken, it walks on.
  void SetAwake(bool value);
  bool awake() const { return awake_; }

  // Every agent that exists, in or out of a scene.
  static const std::vector<NavMeshAgent*>& All();

  static void Describe(ClassBuilder<NavMeshAgent>& c);

  // Navigation internals.
  bool TakeNewDestination() { return std::exchange(destinationChanged_, false); }
  int crowdEntry = -1;  // its place in the crowd, if it walks
  int enrolment = -1;   // the navigation system's record of it, while enabled

 private:
  glm::vec3 destination_{0.0f};
  bool hasDestination_ = false;
  bool destinationChanged_ = false;
  bool stopped_ = false;
  bool awake_ = true;
};

}  // namespace ls
