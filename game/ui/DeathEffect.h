#pragma once
// The player's fall, shown: once a fall is reported the view sinks and
// rolls to the ground and the screen reddens and darkens over kDuration
// real seconds; the failure panel is drawn once it is over. A revive
// stands the player up again.
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "kits/fps/PlayerCharacter.h"

class DeathEffect : public ls::Behaviour {
 public:
  static constexpr float kDuration = 1.2f;
  ls::Ref<fps::PlayerCharacter> player;
  ls::Ref<ls::SceneObject> eye;    // the player's camera object
  ls::Ref<ls::Image> shade;        // "death": its fill is how far the fall has gone
  float fallen = 0.0f;             // 0 standing … 1 down
  ls::Ref<ls::AudioSource> audio;  // plays fallSound as the fall starts
  ls::Ref<ls::AudioClip> fallSound;

  void Update() override;
  static void Describe(ls::ClassBuilder<DeathEffect>& c);

 private:
  bool down_ = false;  // this fall has begun
};
