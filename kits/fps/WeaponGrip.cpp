/*
 * Blends a hand's goal between the animated hand and a grip point, by a weight that rises in the
 * aiming states and falls outside them.
 */
#include "kits/fps/WeaponGrip.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace fps {

void WeaponGrip::OnAnimatorIK(int) {
  auto* animator = object()->GetComponent<ls::Animator>();
  ls::SceneObject *point = grip.get(), *posed = hand.get(), *target = goal.get();
  // With a reference missing, both the goal and the weight stay as they were.
  if (!animator || !point || !posed || !target) return;
  const bool aiming = animator->IsInState("Aim") || animator->IsInState("Shoot");
  const float step = fadeRate * ls::Time::deltaTime;
  // At a fadeRate of 6 and 60 frames a second each step is 0.1, so a full fade takes about ten
  // frames.
  weight = std::clamp(weight + (aiming ? step : -step), 0.0f, 1.0f);
  // At weight 0 the goal is where the clip put the hand, so holding it there
  // leaves the pose as it is.
  ls::Transform& t = target->transform();
  t.SetPosition(glm::mix(posed->transform().position(), point->transform().position(), weight));
  t.SetRotation(glm::slerp(posed->transform().rotation(), point->transform().rotation(), weight));
}

void WeaponGrip::Describe(ls::ClassBuilder<WeaponGrip>& c) {
  c("grip", &WeaponGrip::grip)("hand", &WeaponGrip::hand)("goal", &WeaponGrip::goal)(
      "fadeRate", &WeaponGrip::fadeRate)("weight", &WeaponGrip::weight);
}

}  // namespace fps

using fps::WeaponGrip;
LS_REGISTER_CLASS(WeaponGrip);
