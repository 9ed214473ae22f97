#pragma once
#include "engine/Animator.h"
#include "engine/Behaviour.h"

// Pins a figure's hands and feet to points in the scene: in each
// inverse-kinematics pass of the animator on its object, every goal that has
// a point reaches it fully, in place and in turn. A goal left without a point
// keeps the animated pose of its limb.
class CharacterIK : public ls::Behaviour {
 private:
  float leftFootPositionWeight = 1.0f;  // every goal's position weight
  float leftFootRotationWeight = 1.0f;  // every goal's rotation weight

 public:
  ls::Ref<ls::SceneObject> leftFootObj;
  ls::Ref<ls::SceneObject> rightFootobj;
  ls::Ref<ls::SceneObject> lefthandPos;
  ls::Ref<ls::SceneObject> rightHandPos;

 private:
  ls::Ref<ls::Animator> animator;

 public:
  void Start() override;
  void OnAnimatorIK(int layer) override;
  static void Describe(ls::ClassBuilder<CharacterIK>& c);
};
