/*
 * Registers the fields of the lighting, lamp and rain components by name, and works out where
 * raindrops are. DropAt keeps no state: a drop's position follows from its index, the time, the
 * eye and the rain's own fields, so the same inputs give the same drop.
 */
#include "engine/Lighting.h"

#include <cmath>

#include "engine/Register.h"

namespace ls {

// Overwrites every lighting field declared by the class except shadows, which stays as it was.
void SceneLighting::SetNight() {
  skyColor = {0.03f, 0.04f, 0.08f};
  zenithColor = {0.01f, 0.015f, 0.04f};
  sunDirection = {0.3f, -0.8f, 0.5f};
  sunColor = {0.62f, 0.7f, 0.95f};
  sunStrength = 0.35f;
  ambient = 0.12f;
  fogDistance = 140.0f;
  moon = true;
  clouds = 0.5f;
}

void SceneLighting::Describe(ClassBuilder<SceneLighting>& c) {
  c("skyColor", &SceneLighting::skyColor)("sunDirection", &SceneLighting::sunDirection)(
      "sunStrength", &SceneLighting::sunStrength)("ambient", &SceneLighting::ambient)(
      "fogDistance", &SceneLighting::fogDistance)("zenithColor", &SceneLighting::zenithColor)(
      "sunColor", &SceneLighting::sunColor)("moon", &SceneLighting::moon)(
      "clouds", &SceneLighting::clouds)("shadows", &SceneLighting::shadows)
      .op("SetNight", &SceneLighting::SetNight);
}
LS_REGISTER_CLASS(SceneLighting);

void SceneLamp::Describe(ClassBuilder<SceneLamp>& c) {
  c("color", &SceneLamp::color)("intensity", &SceneLamp::intensity)("range", &SceneLamp::range);
}
LS_REGISTER_CLASS(SceneLamp);

glm::vec3 Rain::DropAt(int i, double time, const glm::vec3& eye) const {
  // Each drop's place and phase in the fall come from a cheap integer hash.
  auto hash = [](uint32_t x) {
    x ^= x >> 16, x *= 0x7feb352dU, x ^= x >> 15, x *= 0x846ca68bU, x ^= x >> 16;
    return float(x & 0xffffff) / float(0xffffff);
  };
  // Three hash inputs per drop: k and k + 1 place it in x and z, k + 2 sets its phase, and no two
  // neighbouring drops share one.
  const uint32_t k = uint32_t(i) * 3u;
  // With height 10, fallSpeed 12 and a phase of 3 metres, one second gives 15 fallen; the
  // remainder is 5, so y is 5.
  const double fallen = time * double(fallSpeed) + double(hash(k + 2) * height);
  const float y = height - float(std::fmod(fallen, double(height)));
  // Each drop has a fixed place in the world, brought round into the square
  // about the eye: walking or turning does not slide the rain along.
  const float side = 2.0f * radius;
  // fmod keeps the sign of its input, hence the added side. With side 28 and a hashed place of 3,
  // an eye at 20 gives -17, then 11, then -3, so x is 17; an eye at 21 gives -4 and again 17.
  auto round_eye = [side](float offset) {
    offset = std::fmod(offset, side);
    if (offset < 0.0f) offset += side;
    return offset - 0.5f * side;
  };
  const float x = eye.x + round_eye(side * hash(k) - eye.x);
  const float z = eye.z + round_eye(side * hash(k + 1) - eye.z);
  return {x, eye.y - height * 0.5f + y, z};
}

void Rain::Describe(ClassBuilder<Rain>& c) {
  c("drops", &Rain::drops)("radius", &Rain::radius)("height", &Rain::height)(
      "fallSpeed", &Rain::fallSpeed)("streak", &Rain::streak)("color", &Rain::color);
}
LS_REGISTER_CLASS(Rain);

}  // namespace ls
