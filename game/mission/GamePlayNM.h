#pragma once
// The controller of a night destroy mission (scene "GamePlayNM"). It plays
// like the day controller, with its own time limits and rain by level and no
// story text; instead of an end goal it runs the bomb run: after the last
// kill a bomb is dropped, the player picks it up, carries it to the plant
// site and plants it through the bomb panel, and the blast ends the mission.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Navigation.h"
#include "engine/Ui.h"
#include "game/mission/MissionController.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Weapon.h"

// One level of a night mission.
struct GameLevelsDetail {
  ls::Ref<ls::SceneObject> level;          // the level's scenery
  ls::Ref<ls::SceneObject> enemie;         // the enemy group: its children are the kill target
  ls::Ref<ls::SceneObject> startCutScene;  // the opening cut scene, when there is one
  ls::Ref<ls::SceneObject> bombDropable;   // shown after the last kill
  ls::Ref<ls::SceneObject> bombPlantable;  // the plant site, shown once the bomb is picked up
  ls::Ref<ls::SceneObject> blastscene;     // ends the mission
  int Rewards = 0;

  static void Describe(ls::Fields<GameLevelsDetail>& f);
};

class GamePlayNM : public MissionController {
 public:
  static inline ls::Ref<GamePlayNM> instance;

  std::vector<GameLevelsDetail> LevelDetails;
  bool useLeveNumber = false;
  int levelNumber = 0;
  std::vector<ls::Ref<ls::SceneObject>> PlayerPos;
  std::vector<ls::Ref<fps::Weapon>> weapon;
  std::vector<ls::Ref<ls::SceneObject>> LocksOfWeapons;
  int SelectedLevels = 0;
  ls::Ref<ls::SceneObject> GPCanvas;
  ls::Ref<ls::SceneObject> Player;
  ls::Ref<ls::Camera> playerMainCamera;
  ls::Ref<ls::Label> timer;
  ls::Ref<ls::Label> TotalZombies;
  ls::Ref<ls::Label> PauseStory;
  ls::Ref<ls::Label> ReviveText;
  ls::Ref<ls::Label> bombPickedText;
  ls::Ref<ls::SceneObject> LevelCompleteDG;
  ls::Ref<ls::SceneObject> GameCompleteDG;
  ls::Ref<ls::SceneObject> PauseDG;
  ls::Ref<ls::SceneObject> TimeOverDG;
  ls::Ref<ls::SceneObject> LevelFailedDG;
  ls::Ref<ls::SceneObject> RATE_US_DAILOG;
  ls::Ref<ls::Slider> HealthSlider;
  ls::Ref<fps::PlayerCharacter> fps;
  bool timecheck = false;
  bool levelcompleted = false;
  float totaltime = 100.0f;
  float ReviveTime = 6.0f;
  float cooldown = 6.0f;
  bool gamestarted = false;
  bool LevelCompleteCounter = false;

 private:
  ls::Ref<ls::AudioSource> audios;

 public:
  ls::Ref<ls::AudioClip> levelFailSound;
  ls::Ref<ls::AudioClip> levelcompleteSound;
  ls::Ref<ls::Label> levelReward;
  ls::Ref<ls::Label> HeadShotsText;
  ls::Ref<ls::Label> TotalText;
  ls::Ref<ls::Image> CircleOfRevive;
  ls::Ref<ls::SceneObject> Soldier;
  ls::Ref<ls::SceneObject> SoundsOfEnvironment;
  ls::Ref<ls::SceneObject> RewardButton;
  std::vector<std::string> URLS_OF_Games;
  std::string storePagePrefix;  // the app store's details page of an identifier follows it

 private:
  bool fail = false;

 public:
  bool isSpawn = true;
  ls::Ref<ls::NavMeshSurface> meshSurface;
  std::string analyticsLevelName;
  int analyticsLevelNumber = 0;

  // Declared by the scene's controller; no rule of the mission uses them.
  ls::Ref<ls::SceneObject> Pweapon;
  ls::Ref<ls::SceneObject> LevelStorys;
  ls::Ref<ls::SceneObject> Joystick;
  ls::Ref<ls::SceneObject> Sprint;
  ls::Ref<ls::SceneObject> CurrentObjective;
  ls::Ref<ls::SceneObject> ObjectiveDG;
  bool Mode = false;
  ls::Ref<ls::AudioClip> Loser;
  ls::Ref<ls::AudioClip> EnemyDownLetsGoSound;
  ls::Ref<ls::Label> grenade;
  int AmmoGrenade = 0;
  ls::Ref<ls::SceneObject> Env;
  ls::Ref<ls::SceneObject> SpawnPoint;

 private:
  bool bombPickedCalled = false;
  bool bombPlantCalled = false;

 public:
  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;

  // Set-up steps, run at creation.
  void Level_Story();
  void GetValues();
  void PlayerPositions();

  // Play.
  Kind kind() const override { return Kind::Night; }
  void StartGame() override;
  void UpdateKills();
  void UpdateTimer(float secs);
  void OffSmallCutScene() override {}
  ls::SceneObject* pausePanel() const override { return PauseDG.get(); }
  int level() const override { return SelectedLevels; }

  // The bomb run.
  void bombPickedScene();
  void bombPickedSkip();
  void bombPlantScene();
  void BombPlantSkip();
  void bombBlastScene();

  // How the mission ends.
  void LevelCompleteWait() override;
  ls::TimedSequence LevelCompleted();
  void LevelFailed() override;
  void UpdateReviveTime(float secs);
  void Revive() override;
  void Time_Over();
  void DoubleCoins() override;
  void Pause() override;
  void Resume() override;
  void Restart();
  void GoToInventory();
  void MainMenu();
  void SceneFunction();
  void DoubleCoinFun();
  void RateUs();
  void Promotion(int i);
  void Next_Level();

  static void Describe(ls::ClassBuilder<GamePlayNM>& c);

 private:
  // The level being played, or an empty one the tables lack.
  const GameLevelsDetail& Level() const;
  void RefreshKillLabel();
};
