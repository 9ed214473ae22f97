#pragma once
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class GamePlay;

// The level's objective message, and the completion it leads to.
class LevelCheckPoints : public ls::Behaviour {
 private:
  ls::Ref<ls::AudioSource> checkpointSound;

 public:
  ls::Ref<ls::AudioClip> ObjectiveCompleteSound;

 private:
  int selectedLevel = 0;

 public:
  ls::Ref<ls::Label> Objective;
  ls::Ref<ls::SceneObject> ObjectiveComplete;
  ls::Ref<GamePlay> game;

  void Start() override;
  void ObjectiveCompleted();
  void playSound();
  void completeLevel();
  static void Describe(ls::ClassBuilder<LevelCheckPoints>& c);
};
