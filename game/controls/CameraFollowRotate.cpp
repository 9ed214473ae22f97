/*
 * Holds a camera at a fixed world offset from a subject and aims it there each frame. Start frees
 * it from its parent so that the parent's motion no longer carries it; Update then places it
 * afresh from the subject's position alone.
 */
#include "game/controls/CameraFollowRotate.h"

#include "engine/Register.h"
#include "engine/Time.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void CameraFollowRotate::Start() {
  transform().Detach();
  if (player) transform().SetPosition(player->transform().position() + offset);
}

void CameraFollowRotate::Update() {
  // Without a subject the camera keeps its last position and rotation.
  if (!player) return;
  ls::Transform& t = transform();
  const glm::vec3 subject = player->transform().position();
  if (RotateObject) {
    t.LookAt(subject, kUp);
    t.RotateAround(subject, RotateAxis, speed * ls::Time::deltaTime);
  }
  // Placed first, then turned: the view is framed from where the camera ends up.
  t.SetPosition(subject + offset);
  // Has to follow the placement, since the look direction depends on where the camera stands.
  t.LookAt(subject, kUp);
}

void CameraFollowRotate::Describe(ls::ClassBuilder<CameraFollowRotate>& c) {
  c("RotateObject", &CameraFollowRotate::RotateObject)("speed", &CameraFollowRotate::speed)(
      "RotateAxis", &CameraFollowRotate::RotateAxis)("player", &CameraFollowRotate::player)(
      "offset", &CameraFollowRotate::offset);
}
LS_REGISTER_CLASS(CameraFollowRotate);
