#pragma once
// The controller of the selection screen ("LevelSelection 1"): a mode panel
// where the player picks rescue (1), campaign (2) or destroy (3) missions,
// and a level panel with the tiles of that mode, where an unlocked level is
// chosen. The choice goes to the profile ("mode", "SelectedLevel") and to
// the registry (isNightMode). A mission that goes on to its next level asks
// (viewingLevels) for the level panel to open at once.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

class Level_Selection : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> ModeSelectionPanel;
  ls::Ref<ls::SceneObject> LevelSelectionPanel;
  ls::Ref<ls::SceneObject> CompaignSelectionPanel;
  ls::Ref<ls::SceneObject> rescueModeButton;   // its first child is its selection mark
  ls::Ref<ls::SceneObject> destroyModeButton;  // its first child is its selection mark
  ls::Ref<ls::SceneObject> infomessage;
  ls::Ref<ls::SceneObject> goToLevelsButton;
  // Rescue tiles, by level index: image, lock mark, number, highlight.
  ls::Ref<ls::SceneObject> rescueModePanel;
  std::vector<ls::Ref<ls::Image>> LevelImages;
  std::vector<ls::Ref<ls::SceneObject>> UnlockImg;
  std::vector<ls::Ref<ls::SceneObject>> LevelNumbers;
  std::vector<ls::Ref<ls::SceneObject>> BacKBroundOfLevels;
  // Destroy tiles.
  ls::Ref<ls::SceneObject> destroyModePanel;
  std::vector<ls::Ref<ls::Image>> LevelImagesNM;
  std::vector<ls::Ref<ls::SceneObject>> UnlockImgNM;
  std::vector<ls::Ref<ls::SceneObject>> LevelNumbersNM;
  std::vector<ls::Ref<ls::SceneObject>> BacKBroundOfLevelsNM;
  // Campaign tiles, shown whenever neither panel above is.
  std::vector<ls::Ref<ls::Image>> LevelImagesCM;
  std::vector<ls::Ref<ls::SceneObject>> UnlockImgCM;
  std::vector<ls::Ref<ls::SceneObject>> LevelNumbersCM;
  std::vector<ls::Ref<ls::SceneObject>> BacKBroundOfLevelsCM;
  std::string GreenImages;  // sprite of an unlocked tile
  ls::Ref<ls::SceneObject> Loading;
  ls::Ref<ls::SceneObject> MM_Sound;  // music template, tagged "sound"
  ls::Ref<ls::SceneObject> Continue;
  bool testMode = false;  // every level of every mode opens with the screen
  bool nightMode = false;
  // Store pages of the cross-promoted games (settings).
  std::string newMissionsLink;
  std::string vantorLink;
  std::string kelmridgeLink;
  std::string dusthollowLink;

  void Start() override;

  void ModeSelection(int Mode);
  void GoToLevelSelection();
  void GoToModeSelection();
  void CompaignModeMethod();
  void RescueMode();
  void DestroyMode();
  void RocketMode();
  void Level_Select(int levelNo);
  void Level_Select_NM(int levelNo);
  void Level_Select_Compaign(int levelNo);
  void GoToInventry();
  void Back2Main();
  void ShowAd();
  void RewardVideo();
  void NewMissions();
  void VantorAdLink();
  void KelmridgeAdLink();
  void DusthollowAdLink();

  static void Describe(ls::ClassBuilder<Level_Selection>& c);

 private:
  // One mode's four parallel tile arrays.
  struct Tiles {
    std::vector<ls::Ref<ls::Image>>& images;
    std::vector<ls::Ref<ls::SceneObject>>& locks;
    std::vector<ls::Ref<ls::SceneObject>>& numbers;
    std::vector<ls::Ref<ls::SceneObject>>& highlights;
  };
  Tiles TilesOf(int mode);
  // Opens tiles 0 … the mode's unlock index, as far as the arrays go.
  void RefreshTiles(int mode);
  void SelectLevel(int mode, int levelNo);
};
