/*
 * Jolts an object by a sum of fading shakes. ShakeOnce queues a shake; Update takes back the
 * previous jolt, ages the shakes, drops finished ones and applies a new jolt, remembering the
 * placement it wrote for the next frame's comparison.
 */
#include "kits/shake/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/Register.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace shake {
namespace {

// With magnitude 2, fade_in 0.5 and fade_out 1, age 0.25 gives 1, age 0.5 the full 2, age 1 gives
// 1 again and age 1.5 gives 0. Zero times are caught before the divisions.
float Envelope(float magnitude, float fade_in, float fade_out, float age) {
  if (age < fade_in) return magnitude * (fade_in > 0.0f ? age / fade_in : 1.0f);
  const float out = age - fade_in;
  if (out >= fade_out) return 0.0f;
  return magnitude * (fade_out > 0.0f ? 1.0f - out / fade_out : 0.0f);
}

}  // namespace

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                             float fadeOutTime) {
  active_.push_back(
      {magnitude, roughness, std::max(fadeInTime, 0.0f), std::max(fadeOutTime, 0.0f), 0.0f});
  ++shakes;
}

float CameraShaker::strength() const {
  float total = 0.0f;
  for (const Shake& s : active_) total += Envelope(s.magnitude, s.fadeIn, s.fadeOut, s.age);
  return total;
}

void CameraShaker::Update() {
  ls::Transform& t = transform();
  // Take back last frame's jolt, unless another mover has placed the object
  // since: then its placement is the one to shake about.
  if (t.localPosition == writtenPosition_) t.localPosition -= lastOffset_;
  // writtenRotation_ starts as all zeros, which no valid rotation equals, so the first frame takes
  // nothing back.
  if (t.localRotation == writtenRotation_)
    t.localRotation = t.localRotation * glm::inverse(lastTurn_);
  const float dt = ls::Time::deltaTime;
  float amount = 0.0f, rough = 0.0f;
  for (Shake& s : active_) {
    s.age += dt;
    const float e = Envelope(s.magnitude, s.fadeIn, s.fadeOut, s.age);
    amount += e;
    rough = std::max(rough, s.roughness);
  }
  std::erase_if(active_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
  // Roughness changes how fast the phase runs, not the phase itself, so a new shake does not make
  // the wobble jump.
  phase_ += dt * rough;
  const glm::vec3 wobble{std::sin(phase_ * 7.1f), std::sin(phase_ * 5.3f + 1.7f),
                         std::sin(phase_ * 6.2f + 4.1f)};
  lastOffset_ = wobble * amount * 0.01f;
  lastTurn_ = glm::quat(glm::radians(wobble * amount));
  t.localPosition += lastOffset_;
  t.localRotation = t.localRotation * lastTurn_;
  // Recorded after the jolt is added, since the next Update compares for exact equality.
  writtenPosition_ = t.localPosition;
  writtenRotation_ = t.localRotation;
}

void CameraShaker::Describe(ls::ClassBuilder<CameraShaker>& c) {
  c("shakes", &CameraShaker::shakes).op("strength", &CameraShaker::strength);
}

}  // namespace shake

using shake::CameraShaker;
LS_REGISTER_CLASS(CameraShaker);
