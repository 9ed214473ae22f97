/*
 * Reads the player's oneTime each frame and either resets the effect or moves the fall on. The
 * fallen fraction drives both the shade's fill and the tilt of the eye. Clearing it when the
 * player stands lets the next fall play from the beginning.
 */
#include "game/ui/DeathEffect.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/Register.h"
#include "engine/Time.h"

void DeathEffect::Update() {
  fps::PlayerCharacter* p = player.get();
  ls::Image* image = shade.get();
  if (!p || !image) return;
  // The fall hook has run: the player went down.
  if (!p->oneTime) {
    fallen = 0.0f;
    down_ = false;
    image->SetEnabled(false);
    return;
  }
  // The exchange is false only on the first frame of a fall, so the sound plays once.
  if (!std::exchange(down_, true))
    if (ls::AudioSource* source = audio.get()) source->PlayOneShot(fallSound.get());
  fallen = std::min(1.0f, fallen + ls::Time::unscaledDeltaTime / kDuration);
  image->fillAmount = fallen;
  image->SetEnabled(true);
  // After the view has been placed this frame: down towards the ground,
  // rolled onto one side.
  if (ls::SceneObject* e = eye.get()) {
    // Fast at first, slowing towards the ground: halfway through, ease is 0.75, so an eye at 1.55
    // drops to 0.65 and rolls 52.5 degrees. This builds on a view placed afresh each frame; on
    // last frame's result the tilt would add up.
    const float ease = fallen * (2.0f - fallen);
    ls::Transform& t = e->transform();
    t.localPosition.y += (0.35f - t.localPosition.y) * ease;
    t.localRotation = glm::angleAxis(glm::radians(70.0f * ease), glm::vec3(0, 0, 1)) *
                      glm::angleAxis(glm::radians(-20.0f * ease), glm::vec3(1, 0, 0)) *
                      t.localRotation;
  }
}

void DeathEffect::Describe(ls::ClassBuilder<DeathEffect>& c) {
  c("player", &DeathEffect::player)("eye", &DeathEffect::eye)("shade", &DeathEffect::shade)(
      "fallen", &DeathEffect::fallen)("audio", &DeathEffect::audio)("fallSound",
                                                                    &DeathEffect::fallSound);
}
LS_REGISTER_CLASS(DeathEffect);
