#pragma once
// Small camera and rig behaviours: showcase cameras that orbit a subject or
// close in on it, a camera that keeps to its subject, things that turn to
// face a target, and a falling object that settles once it nears the ground.
// Every motion runs on scaled frame time, so a paused game holds them still.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

// Orbits `roteAround` about the world's vertical axis.
class cameraRotate : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> roteAround;
  float angle = 90.0f;  // degrees per second

  void Update() override;
  static void Describe(ls::ClassBuilder<cameraRotate>& c);
};

// Orbits a target while looking at it (RotateObject), and/or closes in on a
// point short of it (MoveObject): once there it rests until that point has
// moved more than MaxDistance away.
class CamRotate : public ls::Behaviour {
 public:
  bool RotateObject = false;
  bool MoveObject = false;
  float speed = 0.0f;        // degrees per second
  float followSpeed = 0.0f;  // metres per second
  glm::vec3 Offset{0.0f};    // the goal is the target's position − Offset
  glm::vec3 RotateAxis{0.0f, 1.0f, 0.0f};
  float MaxDistance = 5.0f;
  ls::Ref<ls::SceneObject> RotateAroundObject;

 private:
  bool isReached = false;

 public:
  void Update() override;
  static void Describe(ls::ClassBuilder<CamRotate>& c);
};

// Keeps to `player` at `offset`, looking at it. The orbit request turns the
// camera round the subject first, but the placement that follows in the same
// frame wins, so the camera stays at the offset.
class CameraFollowRotate : public ls::Behaviour {
 public:
  bool RotateObject = false;
  float speed = 0.0f;  // degrees per second
  glm::vec3 RotateAxis{0.0f, 1.0f, 0.0f};
  ls::Ref<ls::SceneObject> player;
  glm::vec3 offset{0.0f};

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<CameraFollowRotate>& c);
};

// Turns its forward axis towards `target` at a bounded rate.
class RotateTowards : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> target;
  float speed = 1.0f;  // radians per second

  void Update() override;
  static void Describe(ls::ClassBuilder<RotateTowards>& c);
};

// Faces the object tagged "Player", turning about the vertical axis only.
class TargetLook : public ls::Behaviour {
 private:
  ls::Ref<ls::SceneObject> Player;

 public:
  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<TargetLook>& c);
};

// A falling object (a supply drop under its parachute): the first frame it
// is within kLandingHeight of something below, it drops Objects[0] (the
// parachute), shows Smoke, leaves its parent and stops looking.
class GroundDetection : public ls::Behaviour {
 public:
  static constexpr float kLandingHeight = 3.0f;  // metres

  std::vector<ls::Ref<ls::SceneObject>> Objects;

 private:
  bool oneTime = false;

 public:
  ls::Ref<ls::SceneObject> Smoke;

  void Update() override;
  // Leaves the parent where it is (an animation event's call).
  void SetParent();
  static void Describe(ls::ClassBuilder<GroundDetection>& c);
};

namespace camera_math {
// `from` turned towards `to` by at most max_radians, keeping its length.
// Opposite directions turn about the world's vertical axis (or, for
// vertical ones, about x).
glm::vec3 RotateTowards(const glm::vec3& from, const glm::vec3& to, float max_radians);
}  // namespace camera_math
