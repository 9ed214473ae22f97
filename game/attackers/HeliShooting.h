#pragma once
// A helicopter's attack: while its hit box is alive and the player is within
// shootDist it fires its current weapon about ten times a second, and a shot
// hurts the player (min to max) when a draw from 1 to 9 is at most ShootNum.
// Once it is down it switches the scene to its follow-up objects, each frame.
#include <vector>

#include "engine/Behaviour.h"
#include "game/attackers/JetHit.h"
#include "kits/launcher/WeaponController.h"

class HeliShooting : public ls::Behaviour {
 public:
  ls::Ref<launcher::WeaponController> weaponController;
  ls::Ref<ls::SceneObject> target;  // the player
  float targetDist = 0.0f;
  float shootDist = 20.0f;
  int ShootNum = 4;
  ls::Ref<JetHit> jetHit;
  std::vector<ls::Ref<ls::SceneObject>> objectsToHide;
  std::vector<ls::Ref<ls::SceneObject>> objectsToShow;
  bool hasNex = false;
  float min = 1.0f;
  float max = 3.0f;

  void Start() override;
  void Applydamagetoplayer();
  static void Describe(ls::ClassBuilder<HeliShooting>& c);

 private:
  ls::TimedSequence Attack();
};
