#pragma once
// A jet's attack: with the player within shootDist it waits 2 seconds,
// fires weapon 1, waits 2 more and may then hurt the player (1 or 2) when
// a draw from 1 to 9 is at most ShootNum; the distance is not measured
// again during the waits. Once it is down it switches the scene to its
// follow-up objects, each frame.
#include <vector>

#include "engine/Behaviour.h"
#include "game/attackers/JetHit.h"
#include "kits/launcher/WeaponController.h"

class JetShooting : public ls::Behaviour {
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

  void Start() override;
  void Applydamagetoplayer();
  static void Describe(ls::ClassBuilder<JetShooting>& c);

 private:
  ls::TimedSequence Attack();
};
