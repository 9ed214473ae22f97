/*
 * Probes straight down each frame until something lies close below, then performs a one-time
 * landing and switches itself off.
 */
#include "game/controls/GroundDetection.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void GroundDetection::Update() {
  if (oneTime) return;
  ls::RaycastHit hit;
  constexpr float kUnlimited = 1.0e6f;
  if (!ls::Physics::Raycast(transform().position(), -kUp, kUnlimited, &hit)) return;
  // Something at exactly kLandingHeight does not count yet.
  if (hit.distance >= kLandingHeight) return;
  // Only the first entry is removed; an empty list or an unset entry does not stop the landing.
  if (!Objects.empty())
    if (ls::SceneObject* first = Objects[0].get()) ls::Destroy(first);
  oneTime = true;
  if (Smoke) Smoke->SetActive(true);
  SetParent();
  // Ends the per-frame ray casts once there is nothing left to detect.
  SetEnabled(false);
}

void GroundDetection::SetParent() {
  transform().Detach();
}

void GroundDetection::Describe(ls::ClassBuilder<GroundDetection>& c) {
  c("Objects", &GroundDetection::Objects)("oneTime", &GroundDetection::oneTime)(
      "Smoke", &GroundDetection::Smoke)
      .op("SetParent", &GroundDetection::SetParent);
}
LS_REGISTER_CLASS(GroundDetection);
