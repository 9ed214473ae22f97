#pragma once
// Holds a soldier's free hand on the rifle while it aims: in the animator's
// inverse-kinematics pass the left hand reaches for `grip` (a point on the
// weapon), fading in and out as the figure enters and leaves its aiming
// states.
#include "engine/Behaviour.h"

namespace fps {

class WeaponGrip : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> grip;
  float fadeRate = 6.0f;  // weight per second
  float weight = 0.0f;    // how firmly the hand holds now, 0 to 1

  void OnAnimatorIK(int layer) override;
  static void Describe(ls::ClassBuilder<WeaponGrip>& c);
};

}  // namespace fps
