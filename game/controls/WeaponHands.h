#pragma once
// The player's arms in view hold the weapon in hand. Each frame the arms'
// animator takes the pose of the switcher's current slot (its integer
// parameter "slot"), and in the inverse-kinematics pass the hands' goals move
// to that weapon's grips, a hand without a grip left to its pose. It must sit
// before `hands` on the arms' object, so that the goals are set before the
// hands reach for them in the same pass.
#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "game/controls/CharacterIK.h"
#include "kits/fps/WeaponSwitcher.h"

class WeaponHands : public ls::Behaviour {
 public:
  static constexpr const char* kSlotParameter = "slot";

  ls::Ref<fps::WeaponSwitcher> switcher;
  ls::Ref<CharacterIK> hands;

  void Start() override;
  void Update() override;
  void OnAnimatorIK(int layer) override;
  static void Describe(ls::ClassBuilder<WeaponHands>& c);

 private:
  ls::Ref<ls::Animator> animator_;
};
