#pragma once
// The controller of the main menu ("MainMenu"): the player's cash and
// health, the solo or squad choice before the play button shows, the
// settings (look sensitivity, sound), health for cash, the story panel until
// the player opts out of it, store pages, and the exit dialog on the back
// key. It asks the ad mediator for a banner at set-up, an interstitial on
// every back-key press and a rewarded video on request.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

class MainMenus : public ls::Behaviour {
 public:
  // Health bought on the menu: kHealthStep for kHealthPrice cash, offered
  // until health is exactly kFullHealth.
  static constexpr int kHealthPrice = 2000;
  static constexpr int kHealthStep = 20;
  static constexpr int kFullHealth = 100;
  static constexpr int kStartHealth = 40;
  static constexpr float kDefaultSensitivity = 3.0f;
  // The hidden tap counter pays from this tap on.
  static constexpr int kFreeCoinsTaps = 21;

  ls::Ref<ls::SceneObject> ExitDialogue;
  ls::Ref<ls::SceneObject> Loading;
  ls::Ref<ls::SceneObject> StoryPanel;
  ls::Ref<ls::SceneObject> PlayButton;
  std::string MoreGames_Link;
  std::string tovik2Link;
  bool check = false;       // the exit dialog is shown
  bool Sound_Check = true;  // sound is on
  ls::Ref<ls::Image> tick;
  ls::Ref<ls::SceneObject> MM_Sound;  // music template, tagged "sound"
  ls::Ref<ls::Slider> HealthBar;
  ls::Ref<ls::Slider> Sensitivity;
  ls::Ref<ls::Label> HealthTxt;
  ls::Ref<ls::Label> Popup;
  ls::Ref<ls::Label> Cash;
  ls::Ref<ls::SceneObject> HealthDialogue;
  ls::Ref<ls::SceneObject> PopupObj;
  ls::Ref<ls::SceneObject> SettingsPanel;
  int clicks = 0;
  std::vector<ls::Ref<ls::Image>> Selected;     // 0 marks solo, 1 squad
  std::vector<std::string> URLS_OF_Games;       // store ids of three promoted games
  std::vector<ls::Ref<ls::SceneObject>> onoff;  // 0 shown while sound is on, 1 while off
  std::string storePagePrefix;                  // a store page is this followed by a game's id

  void Start() override;
  void Update() override;

  void Play();
  void SoloMode();
  void SquadMode();
  void ShowSettingsPanel();
  void CloseSettingsPanel();
  void sens();
  void Sound();
  void HealthAdd();
  void IncreaseHealth();
  void NoHealth();
  void Exit_Dialogue();
  void Exit_Yes();
  void Exit_No();
  void clickCheckBox();
  void GSbutton();
  void RewardVideo();
  void Rate_Us();
  void Promotion(int i);
  void GAME_Link(std::string link);
  void MoreGames();
  void Tovik2();
  void Tovik2Banner();
  void FreeCoins();
  // The refused purchase's popup: hides it 2 seconds after its start.
  ls::TimedSequence Deactive();

  static void Describe(ls::ClassBuilder<MainMenus>& c);

 private:
  void ChooseSquadMode(int mode);
  void ShowHealth(int health);
};
