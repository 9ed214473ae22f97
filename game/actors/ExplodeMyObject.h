#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "kits/shake/CameraShaker.h"

// A blast: switched on, it shakes the player's camera once and blows its
// objects apart, in order.
class ExplodeMyObject : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> myobj;
  ls::Ref<shake::CameraShaker> cameraShaker;
  float shake_magnitude = 4.0f, shake_roughness = 10.0f, shake_fadeinTime = 0.1f,
        shake_fadeoutTime = 1.0f;
  void OnEnable() override;
  static void Describe(ls::ClassBuilder<ExplodeMyObject>& c);
};
