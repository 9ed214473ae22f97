#pragma once
// The enemy's mind. When the player is down (playerIsDead) it stops attacking.
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"
#include "engine/Navigation.h"

namespace fps {

// It notices the player within sightRange, runs at them over the
// navigation surface, and from within attackRange stands and shoots when it
// can see them. Its animator hears it: "run" while it runs at the player,
// "aim" while it stands within range, the trigger "shoot" with each shot.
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
  // Each shot is heard and seen: its sound, a muzzle flash and a tracer.
  ls::Ref<ls::AudioClip> shotSound;

  void Alert() { alerted = true; }
  // The player it fights, or none.
  class PlayerCharacter* player() const;
  void Awake() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<EnemyAI>& c);

 private:
  void Shoot(const glm::vec3& target);
  void Pose(bool running, bool aiming);
  ls::Ref<ls::NavMeshAgent> agent_;
  ls::Ref<ls::AudioSource> audio_;
  ls::Ref<ls::Animator> animator_;
  ls::Ref<class PlayerCharacter> player_;
  double nextShot_ = 0.0;
};

}  // namespace fps
