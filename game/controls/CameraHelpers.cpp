/*
 * Provides several independent behaviours that orbit, follow or face a target, and one that
 * watches for the ground below. Each does its work in Update from the current transforms and
 * returns early when its target is unset. Turning at a bounded rate goes through
 * camera_math::RotateTowards, which works on plain vectors; the behaviour of the same name feeds
 * it the forward axis and applies the result. CamRotate and GroundDetection also keep a flag
 * between frames to know that they have arrived or landed.
 */
#include "game/controls/CameraHelpers.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

// Works on unit vectors and restores the length at the end. For from (0, 0, 2), to (1, 0, 0) and a
// limit of 0.5, the angle is 1.571 and the axis is +y, so the result is about (0.96, 0, 1.76),
// still of length 2.
glm::vec3 camera_math::RotateTowards(const glm::vec3& from, const glm::vec3& to,
                                     float max_radians) {
  const float length = glm::length(from);
  // A near-zero vector has no direction to normalise, so the input comes back as it is.
  if (length < 1e-6f || glm::length(to) < 1e-6f) return from;
  const glm::vec3 a = from / length, b = glm::normalize(to);
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
  // Lands exactly on the wanted direction, so the turn cannot overshoot and swing back.
  if (angle <= max_radians) return b * length;
  glm::vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {  // straight behind: any way round will do
    axis = glm::cross(a, kUp);
    // The cross product above only tests whether the vector is vertical: turning it about the
    // vertical axis would then do nothing, so x is used.
    axis = glm::length(axis) < 1e-6f ? glm::vec3(1, 0, 0) : kUp;
  }
  return glm::angleAxis(max_radians, glm::normalize(axis)) * a * length;
}

// ---------------------------------------------------------------------------
void cameraRotate::Update() {
  if (!roteAround) return;
  // Turns at the default 90 degrees per second, which is 1.8 degrees in a 0.02 s frame.
  transform().RotateAround(roteAround->transform().position(), kUp, angle * ls::Time::deltaTime);
}

void cameraRotate::Describe(ls::ClassBuilder<cameraRotate>& c) {
  c("roteAround", &cameraRotate::roteAround)("angle", &cameraRotate::angle);
}
LS_REGISTER_CLASS(cameraRotate);

// ---------------------------------------------------------------------------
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
    // Offset is subtracted, so a positive y puts the goal below the target.
    const glm::vec3 goal = centre - Offset;
    // Tested before the move, so a goal that has gone too far is chased in this same frame.
    if (isReached && glm::length(t.position() - goal) > MaxDistance) isReached = false;
    if (!isReached) {
      t.SetPosition(ls::MoveTowards(t.position(), goal, followSpeed * dt));
      const glm::vec3 left = t.position() - goal;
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

// ---------------------------------------------------------------------------
void CameraFollowRotate::Start() {
  transform().Detach();
  // Puts the camera in place at once, before the first Update.
  if (player) transform().SetPosition(player->transform().position() + offset);
}

void CameraFollowRotate::Update() {
  if (!player) return;
  ls::Transform& t = transform();
  const glm::vec3 subject = player->transform().position();
  if (RotateObject) {
    t.LookAt(subject, kUp);
    t.RotateAround(subject, RotateAxis, speed * ls::Time::deltaTime);
  }
  // Placed first, then turned: the view is framed from where the camera ends up.
  t.SetPosition(subject + offset);
  t.LookAt(subject, kUp);
}

void CameraFollowRotate::Describe(ls::ClassBuilder<CameraFollowRotate>& c) {
  c("RotateObject", &CameraFollowRotate::RotateObject)("speed", &CameraFollowRotate::speed)(
      "RotateAxis", &CameraFollowRotate::RotateAxis)("player", &CameraFollowRotate::player)(
      "offset", &CameraFollowRotate::offset);
}
LS_REGISTER_CLASS(CameraFollowRotate);

// ---------------------------------------------------------------------------
void RotateTowards::Update() {
  if (!target) return;
  ls::Transform& t = transform();
  const glm::vec3 wanted = target->transform().position() - t.position();
  // When the two positions coincide there is no direction to face, so the present one is kept.
  if (glm::length(wanted) < 1e-6f) return;
  // The limit is in radians: speed 1 over a 0.016 s frame allows 0.016 rad, a little under one
  // degree.
  const glm::vec3 facing =
      camera_math::RotateTowards(t.forward(), wanted, speed * ls::Time::deltaTime);
  // LookAt takes a point and not a direction, so the facing vector is added to the position.
  t.LookAt(t.position() + facing, kUp);
}

void RotateTowards::Describe(ls::ClassBuilder<RotateTowards>& c) {
  c("target", &RotateTowards::target)("speed", &RotateTowards::speed);
}
LS_REGISTER_CLASS(RotateTowards);

// ---------------------------------------------------------------------------
void TargetLook::Start() {
  // The search happens once; if it finds nothing here, Update does nothing from then on.
  Player = ls::Engine::Get().FindWithTag("Player");
}

void TargetLook::Update() {
  if (!Player) return;
  const glm::vec3 player = Player->transform().position();
  // Using its own height in place of the player's keeps the line of sight level, so the object
  // does not pitch up or down.
  transform().LookAt(glm::vec3(player.x, transform().position().y, player.z), kUp);
}

void TargetLook::Describe(ls::ClassBuilder<TargetLook>& c) {
  c("Player", &TargetLook::Player);
}
LS_REGISTER_CLASS(TargetLook);

// ---------------------------------------------------------------------------
void GroundDetection::Update() {
  if (oneTime) return;
  ls::RaycastHit hit;
  constexpr float kUnlimited = 1.0e6f;
  if (!ls::Physics::Raycast(transform().position(), -kUp, kUnlimited, &hit)) return;
  // The limit is exclusive: at exactly 3 m the object is still falling, at 2.9 m it settles.
  if (hit.distance >= kLandingHeight) return;
  if (!Objects.empty())
    if (ls::SceneObject* first = Objects[0].get()) ls::Destroy(first);
  // Remains set afterwards, so the landing does not run a second time if the component is enabled
  // again.
  oneTime = true;
  if (Smoke) Smoke->SetActive(true);
  SetParent();
  SetEnabled(false);
}

void GroundDetection::SetParent() {
  // Also registered as an operation in Describe, so it may be called apart from Update; it does
  // not touch oneTime.
  transform().Detach();
}

void GroundDetection::Describe(ls::ClassBuilder<GroundDetection>& c) {
  c("Objects", &GroundDetection::Objects)("oneTime", &GroundDetection::oneTime)(
      "Smoke", &GroundDetection::Smoke)
      .op("SetParent", &GroundDetection::SetParent);
}
LS_REGISTER_CLASS(GroundDetection);
