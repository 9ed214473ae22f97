#pragma once
// The hit box of a jet or a helicopter: a rocket brings it down (one kill),
// and reaching the end of its path ("end") fails the mission.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Physics.h"

class GamePlay;

class JetHit : public ls::Behaviour {
 private:
  ls::Ref<GamePlay> game;
  void ReachedEnd(const ls::SceneObject& other);

 public:
  ls::Ref<ls::SceneObject> mesh;  // the body seen, blown apart when it is hit
  bool CivilianJet = false;
  bool isAlive = true;
  std::vector<ls::Ref<ls::SceneObject>> objectsToHide;

  void Start() override;
  void OnCollisionEnter(const ls::Collision& collision) override;
  void OnCollisionStay(const ls::Collision& collision) override;
  void HodeObj();
  static void Describe(ls::ClassBuilder<JetHit>& c);
};
