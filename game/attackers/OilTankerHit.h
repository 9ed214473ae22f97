#pragma once
// The hit box of an oil tanker on its way to the end of its path: a rocket
// blows it up (one kill) and wakes its escort helicopters; reaching the
// "end" fails the mission.
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Physics.h"

class GamePlay;

class OilTankerHit : public ls::Behaviour {
 private:
  ls::Ref<GamePlay> game;

 public:
  ls::Ref<ls::SceneObject> mesh;
  ls::Ref<ls::Animator> animator;  // drives it along its path
  std::vector<ls::Ref<ls::SceneObject>> heli;
  std::vector<ls::Ref<ls::SceneObject>> Objtohide;
  bool haveHideObj = false;

  void Start() override;
  void OnCollisionEnter(const ls::Collision& collision) override;
  void ActivateHeli();
  void HideObjects();
  static void Describe(ls::ClassBuilder<OilTankerHit>& c);
};
