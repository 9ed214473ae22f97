#pragma once
// The enemy's mind. When the player is down (playerIsDead) it stops attacking.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"
#include "engine/Navigation.h"

namespace fps {

// It notices the player within sightRange, runs at them over the
// navigation surface, and from within attackRange stands and shoots when it
// can see them.
class EnemyAI : public ls::Behaviour {
 public:
  bool playerIsDead = false;
  float walkSpeed = 1.5f;  // metres per second
  float runSpeed = 4.0f;
  float sightRange = 35.0f;
  float attackRange = 20.0f;
  float fireInterval = 2.5f;  // scaled seconds between shots
  float damage = 4.0f;
  int shotsFired = 0;
  bool alerted = false;  // heard a kill nearby: hunts the player from any distance

  void Alert() { alerted = true; }
  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<EnemyAI>& c);

 private:
  void Shoot(const glm::vec3& target);
  ls::Ref<ls::NavMeshAgent> agent_;
  ls::Ref<class PlayerCharacter> player_;
  double nextShot_ = 0.0;
};

// An enemy's hit points. At 0 or below the enemy dies: its death event
// runs (the scene binds the kill reward to it), the kill counts, and the
// body leaves the scene at the end of the frame.
class EnemyHealth : public ls::Behaviour {
 public:
  float hitPoints = 100.0f;
  bool dead = false;
  ls::ConfiguredEvent onDeath;

  void ApplyDamage(float amount);
  // Installed by the mission rules: what a kill counts for.
  static inline std::function<void(EnemyHealth&)> onKilled;

  static void Describe(ls::ClassBuilder<EnemyHealth>& c);
};

}  // namespace fps
