/*
 * Moves a camera around or towards a target, depending on two independent switches that may both
 * be on. The orbit runs first, so the approach starts from the position the orbit has just set.
 * isReached carries over between frames and makes the approach rest after arrival.
 */
#include "game/controls/CamRotate.h"

#include "engine/Register.h"
#include "engine/Time.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void CamRotate::Update() {
  ls::SceneObject* target = RotateAroundObject.get();
  if (!target) return;
  const float dt = ls::Time::deltaTime;
  ls::Transform& t = transform();
  const glm::vec3 centre = target->transform().position();
  if (RotateObject) {
    t.LookAt(centre, kUp);
    t.RotateAround(centre, RotateAxis, speed * dt);
  }
  if (MoveObject) {
    const glm::vec3 goal = centre - Offset;
    // Two different limits keep the camera from twitching: with MaxDistance 5, a goal that drifts
    // 4 m away leaves it at rest, while one 6 m away starts the chase again.
    if (isReached && glm::length(t.position() - goal) > MaxDistance) isReached = false;
    if (!isReached) {
      t.SetPosition(ls::MoveTowards(t.position(), goal, followSpeed * dt));
      const glm::vec3 left = t.position() - goal;
      // Compares squared lengths, so 1e-10 means within 0.00001 m of the goal.
      if (glm::dot(left, left) < 1e-10f) isReached = true;
    }
  }
}

void CamRotate::Describe(ls::ClassBuilder<CamRotate>& c) {
  c("RotateObject", &CamRotate::RotateObject)("MoveObject", &CamRotate::MoveObject)(
      "speed", &CamRotate::speed)("followSpeed", &CamRotate::followSpeed)(
      "Offset", &CamRotate::Offset)("RotateAxis", &CamRotate::RotateAxis)(
      "MaxDistance", &CamRotate::MaxDistance)("RotateAroundObject", &CamRotate::RotateAroundObject)(
      "isReached", &CamRotate::isReached);
}
LS_REGISTER_CLASS(CamRotate);
