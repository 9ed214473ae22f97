/*
 * Turns the object a little further towards its target on each update, with the vector arithmetic
 * kept in a free function.
 */
#include "game/controls/RotateTowards.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Register.h"
#include "engine/Time.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

glm::vec3 camera_math::RotateTowards(const glm::vec3& from, const glm::vec3& to,
                                     float max_radians) {
  const float length = glm::length(from);
  if (length < 1e-6f || glm::length(to) < 1e-6f) return from;
  const glm::vec3 a = from / length, b = glm::normalize(to);
  // Rounding can push the dot product of two unit vectors just past 1, where acos would return
  // NaN.
  const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
  if (angle <= max_radians) return b * length;
  glm::vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {  // straight behind: any way round will do
    // This product serves as a test: it vanishes when a is vertical, and turning about kUp would
    // then leave a where it is.
    axis = glm::cross(a, kUp);
    axis = glm::length(axis) < 1e-6f ? glm::vec3(1, 0, 0) : kUp;
  }
  return glm::angleAxis(max_radians, glm::normalize(axis)) * a * length;
}

void RotateTowards::Update() {
  if (!target) return;
  ls::Transform& t = transform();
  const glm::vec3 wanted = target->transform().position() - t.position();
  if (glm::length(wanted) < 1e-6f) return;
  // At speed 1 and a frame of 0.02 s the turn is at most 0.02 radians.
  const glm::vec3 facing =
      camera_math::RotateTowards(t.forward(), wanted, speed * ls::Time::deltaTime);
  t.LookAt(t.position() + facing, kUp);
}

void RotateTowards::Describe(ls::ClassBuilder<RotateTowards>& c) {
  c("target", &RotateTowards::target)("speed", &RotateTowards::speed);
}
LS_REGISTER_CLASS(RotateTowards);
