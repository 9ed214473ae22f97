#include "kits/fps/WeaponGrip.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Register.h"
#include "engine/Time.h"

namespace fps {

void WeaponGrip::OnAnimatorIK(int) {
  auto* animator = object()->GetComponent<ls::Animator>();
  ls::SceneObject* point = grip.get();
  if (!animator || !point) return;
  const bool aiming = animator->IsInState("Aim") || animator->IsInState("Shoot");
  const float step = fadeRate * ls::Time::deltaTime;
  weight = std::clamp(weight + (aiming ? step : -step), 0.0f, 1.0f);
  animator->SetIKPosition(ls::AvatarIKGoal::LeftHand, point->transform().position());
  animator->SetIKPositionWeight(ls::AvatarIKGoal::LeftHand, weight);
}

void WeaponGrip::Describe(ls::ClassBuilder<WeaponGrip>& c) {
  c("grip", &WeaponGrip::grip)("fadeRate", &WeaponGrip::fadeRate)("weight", &WeaponGrip::weight);
}

}  // namespace fps

using fps::WeaponGrip;
LS_REGISTER_CLASS(WeaponGrip);
