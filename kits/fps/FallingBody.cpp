#include "kits/fps/FallingBody.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Register.h"
#include "engine/Time.h"

namespace fps {

void FallingBody::Start() {
  upright_ = transform().localRotation;
}

void FallingBody::Update() {
  if (fallen >= 1.0f) return;
  fallen = std::min(1.0f, fallen + ls::Time::deltaTime / fallTime);
  // Slow at first, then faster, as a body topples; backwards, away from
  // where it faced.
  const float angle = -90.0f * fallen * fallen;
  transform().localRotation = upright_ * glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0));
}

void FallingBody::Describe(ls::ClassBuilder<FallingBody>& c) {
  c("fallTime", &FallingBody::fallTime)("fallen", &FallingBody::fallen);
}

}  // namespace fps

using fps::FallingBody;
LS_REGISTER_CLASS(FallingBody);