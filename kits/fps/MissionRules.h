#pragma once
// What a mission decides for the kit: how a new weapon is fitted, how many
// enemies are still standing, what a kill counts for, which weapon a box of
// rounds refills. The mission scene owns one (each mission kind brings its
// own) and its builder hands it to the player; the kit asks it through the
// player. Without one the kit plays by the defaults below.
#include "engine/Behaviour.h"

namespace fps {

class EnemyHealth;
class Weapon;
class WeaponSwitcher;

class MissionRules : public ls::Behaviour {
 public:
  // Set while the player stands in a reached goal.
  bool reloadPermitted = false;

  // A weapon of the player's is being created.
  virtual void FitWeapon(Weapon&) {}
  // Enemies still standing; below 0 when the mission does not count them.
  virtual int EnemiesLeft() const { return -1; }
  // An enemy the player fought has been killed.
  virtual void EnemyKilled(EnemyHealth&) {}
  // The slot a box of rounds refills: the weapon in hand.
  virtual int SlotToRefill(const WeaponSwitcher& switcher) const;

  static void Describe(ls::ClassBuilder<MissionRules>& c);
};

}  // namespace fps
