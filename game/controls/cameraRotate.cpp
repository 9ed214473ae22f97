/*
 * Moves the object along a circle around roteAround, scaled by frame time.
 */
#include "game/controls/cameraRotate.h"

#include "engine/Register.h"
#include "engine/Time.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void cameraRotate::Update() {
  if (!roteAround) return;
  // At 90 degrees per second, a 0.02 s frame turns 1.8 degrees.
  transform().RotateAround(roteAround->transform().position(), kUp, angle * ls::Time::deltaTime);
}

void cameraRotate::Describe(ls::ClassBuilder<cameraRotate>& c) {
  c("roteAround", &cameraRotate::roteAround)("angle", &cameraRotate::angle);
}
LS_REGISTER_CLASS(cameraRotate);
