#pragma once
// The camera-shake kit: a shaker on a camera (or its rig) jolts it for a
// while. A one-off shake rises over its fade-in time to `magnitude`
// (degrees of turn, and a hundredth as many metres of offset), then dies away
// over its fade-out time; `roughness` is how fast it jitters. Shakes add up.
// The shaker moves its object on top of whatever else moves it: a mover that
// places the object anew each frame is shaken about its new placement.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Behaviour.h"

namespace shake {

class CameraShaker : public ls::Behaviour {
 public:
  void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  // How strong the shaking is now (0 when still).
  float strength() const;
  int shakes = 0;  // started since the scene loaded

  void Update() override;
  static void Describe(ls::ClassBuilder<CameraShaker>& c);

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut, age;
  };
  std::vector<Shake> active_;
  glm::vec3 lastOffset_{0.0f};
  glm::quat lastTurn_{1.0f, 0.0f, 0.0f, 0.0f};
  float phase_ = 0.0f;
  glm::vec3 writtenPosition_{0.0f};  // the placement it left last frame
  glm::quat writtenRotation_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace shake
