#pragma once
// The kit's rules in a mission: weapons fitted from the inventory's
// upgrades, kills counted in the game registry (unsilenced ones alert the
// enemies near the victim), and boxes of rounds refilling the gun the
// player chose in the shop.
#include "kits/fps/MissionRules.h"

// Enemies within this many metres of a kill made without a silencer hear it.
constexpr float kAlertRadius = 20.0f;

class DayMissionRules : public fps::MissionRules {
 public:
  void FitWeapon(fps::Weapon& weapon) override;
  int EnemiesLeft() const override;
  void EnemyKilled(fps::EnemyHealth& victim) override;
  int SlotToRefill(const fps::WeaponSwitcher& switcher) const override;

  static void Describe(ls::ClassBuilder<DayMissionRules>& c);
};
