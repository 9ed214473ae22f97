#pragma once
// Where a soldier's free hand goes while it aims: in the animator's
// inverse-kinematics pass it moves `goal` from the left hand, as the figure
// is posed, onto `grip` (a point on the rifle), fading in and out as the
// figure enters and leaves its aiming states. The hand itself is held on
// `goal` by the figure's own hand and foot pinning, which must come after this
// on the object so that it reaches for the goal placed in the same pass.
#include "engine/Behaviour.h"

namespace fps {

class WeaponGrip : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> grip;
  ls::Ref<ls::SceneObject> hand;  // the left hand as the clips pose it
  ls::Ref<ls::SceneObject> goal;  // where the left hand is held
  float fadeRate = 6.0f;          // weight per second
  float weight = 0.0f;            // how firmly the hand holds now, 0 to 1

  void OnAnimatorIK(int layer) override;
  static void Describe(ls::ClassBuilder<WeaponGrip>& c);
};

}  // namespace fps
