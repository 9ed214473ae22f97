#pragma once
// A hostage of the rescue missions. It waits injured where it was placed;
// once the player comes within RescueRange it is rescued and follows the
// player over the navigation surface, walking when near and running when
// farther, and stands facing the player when it has caught up. The player's
// shots hurt it (the kit calls GetHit): its floating health bar shows for a
// while after each hit, and at no health it dies and is removed.
#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Navigation.h"
#include "kits/fps/ShotTarget.h"

class Hostages : public ls::Behaviour, public fps::ShotTarget {
 public:
  enum State : int32_t { CHASE = 0, INJURED = 1, IDLE = 2 };

  ls::Ref<ls::SceneObject> EnemyHealthBar;  // its first child carries the health slider
  float WalkDistance = 4.0f;  // metres: below it the hostage walks, from it on it runs
  float FollowRange = 30.0f;  // metres: it follows only while nearer than this
  float RescueRange = 5.0f;   // metres: nearer than this, it is rescued
  bool rescue = false;
  int getDamage = 50;  // health lost per hit
  State state = INJURED;

  void Start() override;
  void Update() override;
  void GetHit() override;

  static void Describe(ls::ClassBuilder<Hostages>& c);

 private:
  ls::TimedSequence hideBar(float duration);
  void GoTo(const glm::vec3& destination);

  ls::Ref<ls::Animator> Anim;
  ls::Ref<ls::NavMeshAgent> agent;
  int health = 100;
  bool alive = true;
  float barDelay = 3.0f;
  ls::Ref<ls::SceneObject> Target;  // the player
};
