/*
 * Watches the player's hit counter and, when it changes, works out the bearing of the last hit,
 * fills the flash and plays the sound. On the other frames the fill drains away. Several hits
 * between two updates show as one flash, from the last of them.
 */
#include "game/ui/HitFlash.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Register.h"
#include "engine/Time.h"

void HitFlash::Update() {
  fps::PlayerCharacter* p = player.get();
  ls::Image* image = flash.get();
  if (!p || !image) return;
  if (p->hitsTaken != seen_) {
    seen_ = p->hitsTaken;
    const ls::Transform& body = p->transform();
    // Into the player's own space, so the bearing follows the way the body faces: a shooter at
    // local (3, 0, 0) gives 90 degrees.
    const glm::vec3 local = glm::inverse(body.rotation()) * (p->lastHitFrom - body.position());
    // A hit from straight above or below has no side and counts as ahead.
    bearing = glm::length(glm::vec2(local.x, local.z)) > 1e-3f
                  ? glm::degrees(std::atan2(local.x, local.z))
                  : 0.0f;
    image->fillAmount = 1.0f;
    if (ls::AudioSource* source = audio.get()) source->PlayOneShot(hurtSound.get());
    transform().localRotation = glm::angleAxis(glm::radians(bearing), glm::vec3(0, 0, 1));
  } else if (image->fillAmount > 0.0f) {
    image->fillAmount = std::max(0.0f, image->fillAmount - ls::Time::deltaTime / kFadeTime);
  }
  image->SetEnabled(image->fillAmount > 0.0f);
}

void HitFlash::Describe(ls::ClassBuilder<HitFlash>& c) {
  c("player", &HitFlash::player)("flash", &HitFlash::flash)("audio", &HitFlash::audio)(
      "hurtSound", &HitFlash::hurtSound)("bearing", &HitFlash::bearing);
}
LS_REGISTER_CLASS(HitFlash);
