/*
 * Finds the active, enabled camera whose object is tagged "MainCamera", and registers the camera's
 * fields for reflection.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/Register.h"

namespace ls {

Camera* Camera::main() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  Camera* found = nullptr;
  // ForEachObject cannot stop early, so the first match is kept and later objects return at once.
  engine->ForEachObject([&](SceneObject& o) {
    if (found || !o.activeInHierarchy() || o.tag != "MainCamera") return;
    if (Camera* c = o.GetComponent<Camera>(); c && c->enabled()) found = c;
  });
  return found;
}

void Camera::Describe(ClassBuilder<Camera>& c) {
  c("fieldOfView", &Camera::fieldOfView)("nearClip", &Camera::nearClip)(
      "farClip", &Camera::farClip)("depth", &Camera::depth);
}
LS_REGISTER_CLASS(Camera);

}  // namespace ls
