#include "kits/fps/Walker.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/PlayerCharacter.h"

namespace fps {

void Walker::Start() {
  bridge_ = object()->GetComponent<InputBridge>();
}

void Walker::Update() {
  InputBridge* input = bridge_.get();
  if (!input || !input->acting) return;
  prone = input->proneHold;
  crouching = input->crouchHold && !prone;
  lean = input->leanLeftHold == input->leanRightHold ? 0.0f : input->leanLeftHold ? -1.0f : 1.0f;
  sprinting = input->sprintHold && input->moveY > 0.0f && !inWater && !crouching && !prone;
  float speed = sprinting ? sprintSpeed : walkSpeed;
  if (inWater) speed *= waterFactor;
  if (crouching) speed *= crouchFactor;
  if (prone) speed *= proneFactor;
  // A jump: up at jumpSpeed, down under gravity, from standing ground only.
  const float dt = ls::Time::deltaTime;
  if (input->jumpPress && height <= 0.0f && !prone && !inWater) rise_ = jumpSpeed;
  if (height > 0.0f || rise_ > 0.0f) {
    const float before = height;
    height = std::max(0.0f, height + rise_ * dt);
    rise_ -= 9.81f * dt;
    if (height <= 0.0f) rise_ = 0.0f;
    transform().localPosition.y += height - before;
  }
  ls::Transform& t = transform();
  auto* player = object()->GetComponent<PlayerCharacter>();
  const float zoom = player && player->zoomed ? std::max(1.0f, input->ScopeZoom()) : 1.0f;
  const float turn = turnSpeed / zoom;
  if (input->lookX != 0.0f)
    t.localRotation =
        glm::angleAxis(glm::radians(input->lookX * turn), glm::vec3(0, 1, 0)) * t.localRotation;
  pitch = std::clamp(pitch + input->lookY * turn, -maxPitch, maxPitch);
  recoil = std::max(0.0f, recoil - recoilRecovery * ls::Time::deltaTime);
  glm::vec3 forward = t.forward();
  forward.y = 0.0f;
  if (glm::length(forward) > 1e-6f) forward = glm::normalize(forward);
  const glm::vec3 right(forward.z, 0.0f, -forward.x);
  glm::vec3 step = (right * input->moveX + forward * input->moveY) * speed * ls::Time::deltaTime;
  if (glm::length(step) < 1e-6f) return;
  const glm::vec3 before = t.position();
  t.SetPosition(FollowGround(before + Unblocked(step)));
  walked += glm::length(glm::vec2(t.position().x - before.x, t.position().z - before.z));
  if (walked >= stride && height <= 0.0f) {
    walked = 0.0f;
    if (ls::AudioSource* source = stepAudio.get()) source->PlayOneShot(stepSound.get());
  }
}

// On the ground the feet keep to it as they walk: up a slope and over a low
// step, down into a dip. Ground is what lies under the feet, from a little
// above them to a fall no deeper than a stair; without any (over the edge
// of the world) the feet keep their height. A jump leaves the ground alone.
glm::vec3 Walker::FollowGround(glm::vec3 feet) const {
  if (height > 0.0f || rise_ > 0.0f) return feet;
  const float above = 0.6f, below = 0.9f;
  ls::RaycastHit hit;
  if (!ls::Physics::Raycast(feet + glm::vec3(0, above, 0), glm::vec3(0, -1, 0), above + below, &hit,
                            ~(1 << object()->layer)))
    return feet;
  if (hit.normal.y < kFloorNormal) return feet;  // a wall's foot, not ground
  feet.y = hit.point.y;
  return feet;
}

// The part of a step that solid things let through: towards a wall it goes
// no nearer than the radius and keeps the part along the wall; into a corner
// nothing. Feelers at the knees and the chest look ahead (far enough to see
// a wall met at up to 60 degrees off square); the walker's own layer is not
// felt.
glm::vec3 Walker::Unblocked(glm::vec3 step) const {
  const glm::vec3 feet = transform().position();
  const int others = ~(1 << object()->layer);
  for (int pass = 0; pass < 3; ++pass) {
    const float length = glm::length(step);
    if (length < 1e-6f) return step;
    const glm::vec3 direction = step / length;
    bool changed = false;
    for (float feeler : {0.4f, 1.4f}) {
      ls::RaycastHit hit;
      if (!ls::Physics::Raycast(feet + glm::vec3(0, feeler, 0), direction, length + 2.0f * radius,
                                &hit, others))
        continue;
      // Ground that slopes gently is walked up, not felt as a wall.
      if (std::abs(hit.normal.y) >= kFloorNormal) continue;  // a floor or a ceiling
      glm::vec3 wall(hit.normal.x, 0.0f, hit.normal.z);
      if (glm::length(wall) < 1e-3f) continue;
      wall = glm::normalize(wall);
      const float clearance = hit.distance * -glm::dot(direction, wall);  // square to the wall
      const float allowed = std::max(0.0f, clearance - radius);
      const float toward = -glm::dot(step, wall);
      if (toward <= allowed + 1e-6f) continue;
      step += wall * (toward - allowed);
      changed = true;
      break;
    }
    if (!changed) return step;
  }
  return glm::vec3(0.0f);  // still blocked after sliding: a corner
}

void Walker::Describe(ls::ClassBuilder<Walker>& c) {
  c("walkSpeed", &Walker::walkSpeed)("sprintSpeed", &Walker::sprintSpeed)(
      "waterFactor", &Walker::waterFactor)("turnSpeed", &Walker::turnSpeed)(
      "sprinting", &Walker::sprinting)("inWater", &Walker::inWater)(
      "crouching", &Walker::crouching)("prone", &Walker::prone)("lean", &Walker::lean)(
      "height", &Walker::height)("jumpSpeed", &Walker::jumpSpeed)("radius", &Walker::radius)(
      "pitch", &Walker::pitch)("maxPitch", &Walker::maxPitch)("recoil", &Walker::recoil)(
      "recoilRecovery", &Walker::recoilRecovery)("stride", &Walker::stride)(
      "walked", &Walker::walked)("stepAudio", &Walker::stepAudio)
      .op("Kick", &Walker::Kick);
}

}  // namespace fps

using fps::Walker;
LS_REGISTER_CLASS(Walker);
