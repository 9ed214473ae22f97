#pragma once
// One weapon of the player's loadout. A slot is usable once it is owned; a
// silenced weapon fires with its silenced sound and does not alert enemies.
#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace fps {

class Weapon : public ls::Behaviour {
 public:
  bool owned = false;
  bool firesSilently = false;
  ls::Ref<ls::AudioClip> firingSound;     // the sound a shot makes now
  ls::Ref<ls::AudioClip> silencedSound;   // the sound of a silenced shot
  float range = 500.0f;                   // metres
  float kick = 5.0f;                      // upward kick per shot, degrees
  float damage = 50.0f;

  static void Describe(ls::ClassBuilder<Weapon>& c);
};

}  // namespace fps
