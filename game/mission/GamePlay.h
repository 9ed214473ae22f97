#pragma once
// The controller of a day mission (the rescue missions and the campaign).
// Set up from the profile when the scene loads; once the opening
// cut scene calls StartGame it runs the countdown, the kill counter, the
// revive countdown and the completion trigger each frame.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Navigation.h"
#include "engine/Ui.h"
#include "game/mission/MissionController.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Weapon.h"

// One level of a day mission.
struct Details {
  int Rewards = 0;                            // cash reward of the level
  ls::Ref<ls::SceneObject> PickObjectForWin;  // the end goal, shown after the last kill
  ls::Ref<ls::SceneObject> CutScenes;         // the opening cut scene
  ls::Ref<ls::SceneObject> SmallCutScen;      // short end cut scene (levels 0 and 1)

  static void Describe(ls::Fields<Details>& f);
};

class GamePlay : public MissionController {
 public:
  static inline ls::Ref<GamePlay> instance;

  bool useLeveNumber = false;
  int levelNumber = 0;
  std::vector<Details> LevelDetails;
  std::vector<ls::Ref<ls::SceneObject>> Levels;
  std::vector<ls::Ref<ls::SceneObject>> Zombies;
  std::vector<ls::Ref<ls::SceneObject>> WeaponBtn;
  std::vector<int> NoOffEnemies;
  std::vector<ls::Ref<ls::SceneObject>> PlayerPos;
  std::vector<ls::Ref<fps::Weapon>> weapon;
  std::vector<ls::Ref<ls::SceneObject>> LocksOfWeapons;
  int SelectedLevels = 0;
  ls::Ref<ls::SceneObject> Player;
  ls::Ref<ls::Camera> playerMainCamera;
  ls::Ref<ls::Label> timer;
  ls::Ref<ls::Label> TotalZombies;
  ls::Ref<ls::Label> LevelStory;
  ls::Ref<ls::Label> PauseStory;
  ls::Ref<ls::Label> ReviveText;
  ls::Ref<ls::SceneObject> LevelCompleteDG;
  ls::Ref<ls::SceneObject> LevelCompleteMode3;
  ls::Ref<ls::SceneObject> GameCompleteDG;
  ls::Ref<ls::SceneObject> PauseDG;
  ls::Ref<ls::SceneObject> TimeOverDG;
  ls::Ref<ls::SceneObject> LevelFailedDG;
  ls::Ref<ls::SceneObject> LevelFailedMode3;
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
  std::string levelNum;

 private:
  bool fail = false;

 public:
  bool isSpawn = true;
  int mode = 1;
  ls::Ref<ls::NavMeshSurface> meshSurface;

  // Declared by the scene's controller; no rule of the mission uses them.
  ls::Ref<ls::SceneObject> Pweapon;
  ls::Ref<ls::SceneObject> LevelStorys;
  ls::Ref<ls::SceneObject> Joystick;
  ls::Ref<ls::SceneObject> Sprint;
  ls::Ref<ls::SceneObject> CurrentObjective;
  ls::Ref<ls::SceneObject> ObjectiveDG;
  ls::Ref<ls::SceneObject> Env;
  ls::Ref<ls::SceneObject> SpawnPoint;
  ls::Ref<ls::AudioClip> Loser;
  ls::Ref<ls::AudioClip> EnemyDownLetsGoSound;
  bool Mode = false;
  ls::Ref<ls::Label> grenade;
  int AmmoGrenade = 0;

 private:
  int zombieskilled = 0;
  int zombieToKill = 0;

 public:
  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;

  // Set-up steps, run at creation.
  void Level_Story();
  // The briefing of level `s` (0 to 9), or an empty text for any other.
  static std::string StoryOf(int s);
  void GetValues();
  void PlayerPositions();

  // Play.
  Kind kind() const override { return Kind::Day; }
  void StartGame() override;
  void UpdateKills();
  void UpdateTimer(float secs);
  void OffSmallCutScene() override;
  ls::SceneObject* pausePanel() const override { return PauseDG.get(); }
  int level() const override { return SelectedLevels; }

  // How the mission ends.
  ls::TimedSequence EndCutSceneEnable();
  void LevelCompleteWait() override;
  ls::TimedSequence LevelCompleted();
  void LevelFailed() override;
  void UpdateReviveTime(float secs);
  void Revive() override;
  void LevelFailMode_3();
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
  void Next_Capter();

  static void Describe(ls::ClassBuilder<GamePlay>& c);

 private:
  int PlayableLevel(int stored) const;
  void RefreshKillLabel();
  void RescueResult();
  void CampaignResult();
  // The shared start of both results: the unlock and the panels.
  void ShowResult(int mission_mode, const ls::Ref<ls::SceneObject>& panel);
  void SetEnemiesPlayerIsDead(bool dead);
};
