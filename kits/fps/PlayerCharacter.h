#pragma once
// The player character: hit points, the loadout of weapon slots, and the
// members the mission rules use when a mission ends.
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/Weapon.h"

namespace fps {

class PlayerCharacter : public ls::Behaviour {
 public:
  float hitPoints = 100.0f;
  bool invulnerable = false;
  bool oneTime = false;  // the fall below 20 hit points has been reported
  bool zoomed = false;   // looking through the scope
  bool restarting = false;

  // The loadout, in slot order; the selected slot's object is the only one active.
  std::vector<ls::Ref<Weapon>> weapons;
  int currentSlot = 0;

  ls::Ref<ls::AudioSource> SourceForVictory;
  ls::Ref<ls::AudioClip> PickMedalSound;
  ls::Ref<ls::AudioClip> VictorySound;
  ls::Ref<ls::AudioClip> Rescued;
  ls::Ref<ls::SceneObject> InnerCamera;
  ls::Ref<ls::SceneObject> CutSceneLast;

  void Start() override;
  // Toggles the zoom on the bridge's request and switches weapons by number.
  void Update() override;

  // Makes a slot the weapon in hand. An empty or unowned slot is refused,
  // except slot 0, which the player always carries.
  bool SelectWeaponSlot(int slot);

  static void Describe(ls::ClassBuilder<PlayerCharacter>& c);

 private:
  ls::Ref<InputBridge> bridge_;
};

}  // namespace fps
