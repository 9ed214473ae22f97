/*
 * Switches the player's view between the eyes and a point behind, and narrows it through the
 * scope. Update turns the toggle's press and release into the choice of view; Place then applies
 * it, showing or hiding the models and posing the eye. Place runs on each acting frame, so the eye
 * follows crouching, leaning and pitch as well as a switch.
 */
#include "kits/fps/ViewCamera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Walker.h"

namespace fps {

void ViewCamera::Start() {
  bridge_ = object()->GetComponent<InputBridge>();
  Place();
}

void ViewCamera::Update() {
  InputBridge* input = bridge_.get();
  if (!input || !input->acting) return;
  if (input->toggleCameraDown) {
    lastPress_ = ls::Time::time;
    if (!thirdPerson) {
      thirdPerson = true;
      Place();
    }
  }
  // Held last frame and not now means the toggle was just let go. Pressed at 10.0 and released at
  // 10.2, the view returns to the eyes; released at 10.4, it stays behind.
  if (held_ && !input->toggleCameraHold && thirdPerson &&
      ls::Time::time - lastPress_ <= kQuickRelease) {
    thirdPerson = false;
    Place();
    input->SniperScopeEnable(false);
  }
  // Stored only after the release test, which needs the previous frame's value.
  held_ = input->toggleCameraHold;
  Place();
  // Through the scope the view narrows by the current gun's zoom.
  if (ls::SceneObject* e = eye.get())
    if (auto* camera = e->GetComponent<ls::Camera>()) {
      auto* player = object()->GetComponent<PlayerCharacter>();
      // A zoom of 4 turns 60 degrees into 15. The floor of 1 keeps a smaller value from widening
      // the view or dividing by zero.
      const float zoom = player && player->zoomed ? std::max(1.0f, input->ScopeZoom()) : 1.0f;
      camera->fieldOfView = fieldOfView / zoom;
    }
}

void ViewCamera::ShowThirdPerson() {
  thirdPerson = true;
  Place();
}

void ViewCamera::Place() {
  // SetActive is called only when the state differs, as this runs every frame.
  if (ls::SceneObject* b = body.get(); b && b->activeSelf() != thirdPerson)
    b->SetActive(thirdPerson);
  for (auto& o : firstPersonOnly)
    if (ls::SceneObject* model = o.get(); model && model->activeSelf() == thirdPerson)
      model->SetActive(!thirdPerson);
  ls::SceneObject* e = eye.get();
  if (!e) return;
  glm::vec3 at = thirdPerson ? glm::vec3(0.4f, 2.2f, -3.5f) : glm::vec3(0.0f, 1.6f, 0.0f);
  if (auto* walker = object()->GetComponent<Walker>(); walker && !thirdPerson) {
    if (walker->crouching) at.y = 1.0f;
    // Tested after crouching, so prone sets the height if both are on.
    if (walker->prone) at.y = 0.4f;
    at.x += 0.3f * walker->lean;
  }
  e->transform().localPosition = at;
  // The view's pitch; the body only turns about the upright.
  if (auto* walker = object()->GetComponent<Walker>())
    e->transform().localRotation =
        glm::angleAxis(glm::radians(-walker->viewPitch()), glm::vec3(1, 0, 0));
}

void ViewCamera::Describe(ls::ClassBuilder<ViewCamera>& c) {
  c("eye", &ViewCamera::eye)("body", &ViewCamera::body)("thirdPerson", &ViewCamera::thirdPerson)(
      "fieldOfView", &ViewCamera::fieldOfView)
      .op("ShowThirdPerson", &ViewCamera::ShowThirdPerson);
}

}  // namespace fps

using fps::ViewCamera;
LS_REGISTER_CLASS(ViewCamera);
