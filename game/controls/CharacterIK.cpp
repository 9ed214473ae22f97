/*
 * Pulls a figure's hands and feet to scene points during the animator's inverse-kinematics pass.
 * Start fetches the animator from the same object, and OnAnimatorIK then writes weights, positions
 * and rotations for the limbs that have a point.
 */
#include "game/controls/CharacterIK.h"

#include "engine/Register.h"
#include "engine/SceneObject.h"

void CharacterIK::Start() {
  animator = object()->GetComponent<ls::Animator>();
}

void CharacterIK::OnAnimatorIK(int) {
  ls::Animator* a = animator.get();
  // Without an animator on the object there is nothing to drive.
  if (!a) return;
  // Feet first, then the hands, the right before the left.
  const struct {
    ls::AvatarIKGoal goal;
    ls::SceneObject* point;
  } goals[] = {
      {ls::AvatarIKGoal::LeftFoot, leftFootObj.get()},
      {ls::AvatarIKGoal::RightFoot, rightFootobj.get()},
      {ls::AvatarIKGoal::RightHand, rightHandPos.get()},
      {ls::AvatarIKGoal::LeftHand, lefthandPos.get()},
  };
  // The points are read again in every pass, so limbs follow points that move.
  for (const auto& g : goals) {
    if (!g.point) continue;
    // The two weights named after the left foot apply to all four goals; changing one changes
    // every pinned limb.
    a->SetIKPositionWeight(g.goal, leftFootPositionWeight);
    a->SetIKRotationWeight(g.goal, leftFootRotationWeight);
    a->SetIKPosition(g.goal, g.point->transform().position());
    a->SetIKRotation(g.goal, g.point->transform().rotation());
  }
}

void CharacterIK::Describe(ls::ClassBuilder<CharacterIK>& c) {
  c("leftFootPositionWeight", &CharacterIK::leftFootPositionWeight)(
      "leftFootRotationWeight", &CharacterIK::leftFootRotationWeight)(
      "leftFootObj", &CharacterIK::leftFootObj)("rightFootobj", &CharacterIK::rightFootobj)(
      "lefthandPos", &CharacterIK::lefthandPos)("rightHandPos", &CharacterIK::rightHandPos)(
      "animator", &CharacterIK::animator);
}
LS_REGISTER_CLASS(CharacterIK);
