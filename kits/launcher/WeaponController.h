#pragma once
// The launcher kit: a vehicle's missiles and guns. Each weapon is a
// projectile template; launching one sends a copy from the muzzle (towards
// `aimAt` when set, else along the muzzle's forward) as a real body under
// physics, which goes when it strikes something or at the end of its life.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Physics.h"

namespace launcher {

class WeaponController : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> weapons;  // projectile templates, switched off
  int currentWeapon = 0;
  ls::Ref<ls::SceneObject> muzzle;  // none: the controller's own object
  ls::Ref<ls::SceneObject> aimAt;
  float launchSpeed = 60.0f;  // metres per second
  int launches = 0;           // since the scene loaded

  // Launches the current weapon.
  void LaunchWeapon();
  // Makes weapon `index` current and launches it; an index outside the list
  // launches nothing.
  void LaunchWeaponIndex(int index);

  static void Describe(ls::ClassBuilder<WeaponController>& c);
};

// A launched missile or round.
class Projectile : public ls::Behaviour {
 public:
  float life = 5.0f;  // scaled seconds
  void Start() override;
  void OnCollisionEnter(const ls::Collision& collision) override;
  static void Describe(ls::ClassBuilder<Projectile>& c);
};

}  // namespace launcher
