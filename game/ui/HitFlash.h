#pragma once
// A hit the player takes shows as a red flash at the edge of the screen on
// the side the shot came from, fading over kFadeTime. The flash is the
// object's image ("hitflash"): its fill is the strength, and the object
// turns about the screen's normal to the shooter's bearing (0 ahead,
// 90 to the right, 180 behind).
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "kits/fps/PlayerCharacter.h"

class HitFlash : public ls::Behaviour {
 public:
  static constexpr float kFadeTime = 0.7f;  // scaled seconds
  ls::Ref<fps::PlayerCharacter> player;
  ls::Ref<ls::Image> flash;
  ls::Ref<ls::AudioSource> audio;  // plays hurtSound with each hit
  ls::Ref<ls::AudioClip> hurtSound;
  float bearing = 0.0f;  // degrees from straight ahead, clockwise seen from above

  void Update() override;
  static void Describe(ls::ClassBuilder<HitFlash>& c);

 private:
  int seen_ = 0;  // hits already shown
};
