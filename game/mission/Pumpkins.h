#pragma once
// A timed spawner with a cut scene of its own: after a delay it hides the
// enemies and the mission screen, makes the player invulnerable and plays its
// cut scene for 20 seconds; it places up to five objects at fixed points,
// each sooner than the one before.
#include <vector>

#include "engine/Behaviour.h"
#include "kits/fps/PlayerCharacter.h"

class Pumpkins : public ls::Behaviour {
 public:
  bool CallOnStart = false;
  std::vector<ls::Ref<ls::SceneObject>> pumpkins;   // templates, one per spawn
  std::vector<ls::Ref<ls::SceneObject>> Positions;  // spawn points, one per spawn

 private:
  int i = 0;

 public:
  float time = 60.0f;  // seconds until the next spawn

 private:
  float startTime = 0.0f;

 public:
  ls::Ref<ls::SceneObject> CutScene;
  bool Done = true;  // the cut scene has not played yet
  ls::Ref<fps::PlayerCharacter> playerCharacter;
  ls::Ref<ls::SceneObject> UIPanel;
  ls::Ref<ls::SceneObject> Enemies;

  void Start() override;
  void CallSpawnPumkins();
  void Skip();
  ls::TimedSequence SpawnPumpkins();
  ls::TimedSequence OffCutScene();

  static void Describe(ls::ClassBuilder<Pumpkins>& c);

 private:
  void EndCutScene();
};
