#pragma once
#include <string>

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
  // The objective message of a level, or null when the level has none
  // (its label then keeps its text).
  static const char* MessageOf(int level);
  // What the player is sent to find on a level with an objective on the
  // way: the task its message reports done ("Find the bar" for "Bar Found").
  static std::string TaskOf(int level);
  void ObjectiveCompleted();
  void playSound();
  void completeLevel();
  static void Describe(ls::ClassBuilder<LevelCheckPoints>& c);
};
