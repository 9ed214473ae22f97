#include "kits/fps/Walker.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Register.h"
#include "engine/Time.h"

namespace fps {

void Walker::Start() { bridge_ = object()->GetComponent<InputBridge>(); }

void Walker::Update() {
  InputBridge* input = bridge_.get();
  if (!input) return;
  sprinting = input->sprintHold && input->moveY > 0.0f && !inWater;
  float speed = sprinting ? sprintSpeed : walkSpeed;
  if (inWater) speed *= waterFactor;
  ls::Transform& t = transform();
  if (input->lookX != 0.0f)
    t.localRotation = glm::angleAxis(glm::radians(-input->lookX * turnSpeed), glm::vec3(0, 1, 0)) * t.localRotation;
  glm::vec3 forward = t.forward();
  forward.y = 0.0f;
  if (glm::length(forward) > 1e-6f) forward = glm::normalize(forward);
  const glm::vec3 right(forward.z, 0.0f, -forward.x);
  glm::vec3 step = (right * input->moveX + forward * input->moveY) * speed * ls::Time::deltaTime;
  t.SetPosition(t.position() + step);
}

void Walker::Describe(ls::ClassBuilder<Walker>& c) {
  c("walkSpeed", &Walker::walkSpeed)("sprintSpeed", &Walker::sprintSpeed)("waterFactor", &Walker::waterFactor)
      ("turnSpeed", &Walker::turnSpeed)("sprinting", &Walker::sprinting)("inWater", &Walker::inWater);
}

void ViewCamera::Start() {
  bridge_ = object()->GetComponent<InputBridge>();
  Place();
}

void ViewCamera::Update() {
  InputBridge* input = bridge_.get();
  if (!input) return;
  if (input->toggleCameraDown) {
    lastPress_ = ls::Time::time;
    if (!thirdPerson) {
      thirdPerson = true;
      Place();
    }
  }
  if (held_ && !input->toggleCameraHold && thirdPerson && ls::Time::time - lastPress_ <= kQuickRelease) {
    thirdPerson = false;
    Place();
    input->SniperScopeEnable(false);
  }
  held_ = input->toggleCameraHold;
}

void ViewCamera::ShowThirdPerson() {
  thirdPerson = true;
  Place();
}

void ViewCamera::Place() {
  if (ls::SceneObject* e = eye.get())
    e->transform().localPosition = thirdPerson ? glm::vec3(0.4f, 2.2f, -3.5f) : glm::vec3(0.0f, 1.6f, 0.0f);
}

void ViewCamera::Describe(ls::ClassBuilder<ViewCamera>& c) {
  c("eye", &ViewCamera::eye)("thirdPerson", &ViewCamera::thirdPerson)
      .op("ShowThirdPerson", &ViewCamera::ShowThirdPerson);
}

}  // namespace fps

using fps::ViewCamera;
using fps::Walker;
LS_REGISTER_CLASS(Walker);
LS_REGISTER_CLASS(ViewCamera);
