#pragma once
// A mission's cut scene: hands the opening over to play, closes the short end
// cut scene, reports the end of the final one as completion, plays two voice
// clips in turn, and runs the first level's aim-and-shoot hints.
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "game/mission/MissionController.h"

class GamePlay;
class Pumpkins;

class cutScene : public ls::Behaviour {
 public:
  ls::Ref<GamePlay> GP;
  ls::Ref<MissionController> GPNM;  // the night controller, when the scene has one
  ls::Ref<Pumpkins> pumkins;
  ls::Ref<ls::SceneObject> cutscene;
  ls::Ref<ls::SceneObject> CamUi;
  ls::Ref<ls::Canvas> MainCanvas;
  ls::Ref<ls::SceneObject> Soldier;
  ls::Ref<ls::AudioSource> audioSource;
  ls::Ref<ls::AudioClip> first;
  ls::Ref<ls::AudioClip> second;
  ls::Ref<ls::SceneObject> animator;
  ls::Ref<ls::SceneObject> animator1;
  ls::Ref<ls::SceneObject> rotator;
  ls::Ref<ls::SceneObject> aimText;
  ls::Ref<ls::SceneObject> shootText;

 private:
  bool ab = false;

 public:
  void Start() override;
  void Skip();
  void SkipSecond();
  void LevelComplete();
  void SetIdle();
  ls::TimedSequence Starting();
  ls::TimedSequence Firstlevel();

  static void Describe(ls::ClassBuilder<cutScene>& c);

 private:
  // The day controller, or else the night one.
  MissionController* Mission();
  void FindControllers();
};
