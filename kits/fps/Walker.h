#pragma once
// Moves the player over the ground from the bridge's move and look axes:
// walking, sprinting (forward only, out of water) and wading, turning the
// body and raising or lowering the view. Through the scope the look slows
// by the zoom, so a far target can be held. Solid things stop it: walking
// into a wall slides along it. Walking keeps the feet on the ground, up
// slopes gentler than about 50 degrees.
#include <algorithm>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "kits/fps/InputBridge.h"

namespace fps {

class Walker : public ls::Behaviour {
 public:
  float walkSpeed = 3.0f;  // metres per second
  float sprintSpeed = 6.5f;
  float waterFactor = 0.5f;   // speed in water, as a share of walking
  float turnSpeed = 3.0f;     // degrees of yaw per unit of look input (the look sensitivity)
  float crouchFactor = 0.5f;  // speed crouched, as a share of walking
  float proneFactor = 0.25f;
  float jumpSpeed = 5.0f;  // metres per second upwards at take-off
  bool sprinting = false;
  bool inWater = false;
  bool crouching = false;
  bool prone = false;
  float lean = 0.0f;    // -1 left … +1 right
  float height = 0.0f;  // of the feet above the ground, while jumping
  float radius = 0.3f;  // how near a wall the body comes
  float pitch = 0.0f;   // degrees the player looks up (negative: down)
  float maxPitch = 80.0f;
  float recoil = 0.0f;          // degrees a shot's kick lifts the view above pitch
  float recoilRecovery = 8.0f;  // degrees per second the kick settles back
  // A step sounds each stride walked, on its own source when there is one.
  ls::Ref<ls::AudioSource> stepAudio;
  ls::Ref<ls::AudioClip> stepSound;
  float stride = 1.6f;  // metres
  float walked = 0.0f;  // since the last step sounded

  // A shot's recoil: the view rises by `degrees`, then settles.
  void Kick(float degrees) { recoil += degrees; }
  // Where the view looks, recoil included.
  float viewPitch() const { return std::clamp(pitch + recoil, -maxPitch, maxPitch); }

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<Walker>& c);

 private:
  // A surface whose normal rises more steeply than this is ground, not wall.
  static constexpr float kFloorNormal = 0.64f;
  glm::vec3 Unblocked(glm::vec3 step) const;
  glm::vec3 FollowGround(glm::vec3 feet) const;
  ls::Ref<InputBridge> bridge_;
  float rise_ = 0.0f;  // vertical speed of a jump
};

}  // namespace fps
