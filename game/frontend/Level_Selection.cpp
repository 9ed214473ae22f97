/*
 * Runs the menu in which the player picks a mode and then one of its levels. ModeSelection stores
 * the chosen mode in PrefStore, and GoToLevelSelection reads it back from there to open the
 * matching panel and unlock its tiles. Level choices for the three modes meet in SelectLevel,
 * which asks progression to accept the level and then moves the highlight. The stored profile thus
 * carries the state from one step to the next, and the tiles are refreshed from it. The remaining
 * handlers load scenes, request adverts or open links.
 */
#include "game/frontend/Level_Selection.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/ads/Adverts.h"
#include "game/frontend/Sound.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/profile/Scenes.h"

using ls::PrefStore;

namespace {

// An unset reference is skipped, so a scene may leave out an object that a handler here would show
// or hide.
void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}

// The selection mark of a mode button: its first child.
void ShowMark(const ls::Ref<ls::SceneObject>& button, bool on) {
  if (!button) return;
  // A button without children has no mark to switch and is left alone.
  if (ls::Transform* mark = button->transform().GetChild(0)) mark->object().SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------
void Level_Selection::Start() {
  // The caps are written to PrefStore itself, so turning testMode off later does not take the
  // unlocked levels back here.
  if (testMode) {
    PrefStore::SetInt(keys::kUnlockedLevel, progression::UnlockCap(progression::kRescue));
    PrefStore::SetInt(keys::kUnlockedLevelNight, progression::UnlockCap(progression::kNight));
    PrefStore::SetInt(keys::kUnlockedLevelCampaign, progression::UnlockCap(progression::kCampaign));
  }
  Show(Continue, false);
  // An object already carrying Sound::kTag keeps a second copy of the music from being created
  // when this menu starts again.
  if (!ls::Engine::Get().FindWithTag(Sound::kTag) && MM_Sound)
    if (ls::SceneObject* music = ls::Instantiate(*MM_Sound)) music->SetActive(true);
  GameManager* registry = GameManager::instance();
  // viewingLevels is a one-time request to skip the mode panel. It is cleared once served, so the
  // next Start stays on the mode panel unless it is set again.
  if (registry->viewingLevels) {
    GoToLevelSelection();
    registry->viewingLevels = false;
  }
  adverts::Call_Banner();
}

// ---------------------------------------------------------------------------
// The mode panel
// ---------------------------------------------------------------------------
void Level_Selection::ModeSelection(int Mode) {
  // A mode choice updates the marks, the button that leads on and the stored mode, but opens no
  // level panel; GoToLevelSelection does that later. Campaign has no mark here, so both marks go
  // off.
  if (Mode == progression::kCampaign) {
    ShowMark(destroyModeButton, false);
    ShowMark(rescueModeButton, false);
    Show(infomessage, false);
    Show(goToLevelsButton, true);
    nightMode = false;
  } else if (Mode == progression::kNight) {
    ShowMark(rescueModeButton, false);
    ShowMark(destroyModeButton, true);
    Show(goToLevelsButton, true);
    nightMode = true;
  } else {
    // Rescue has no test of its own: a further mode added to progression would be marked as Rescue
    // until it gets a branch.
    ShowMark(rescueModeButton, true);
    ShowMark(destroyModeButton, false);
    Show(goToLevelsButton, true);
    nightMode = false;
    Show(infomessage, false);
  }
  // GoToLevelSelection depends on this stored number, since Start may call it before any mode has
  // been chosen in this menu.
  PrefStore::SetInt(keys::kMissionMode, Mode);
  ls::Log::Write(std::to_string(Mode));
  // The branches above set nightMode, so this copy has to come after them.
  GameManager::instance()->isNightMode = nightMode;
}

// Opens the panel for the mode held in PrefStore, not for nightMode. A value that is neither night
// nor rescue leads to the campaign tiles through RocketMode.
void Level_Selection::GoToLevelSelection() {
  Show(LevelSelectionPanel, true);
  Show(ModeSelectionPanel, false);
  const int mode = PrefStore::GetInt(keys::kMissionMode);
  if (mode == progression::kNight)
    DestroyMode();
  else if (mode == progression::kRescue)
    RescueMode();
  else
    RocketMode();
}

void Level_Selection::GoToModeSelection() {
  Show(LevelSelectionPanel, false);
  Show(ModeSelectionPanel, true);
  Show(CompaignSelectionPanel, false);
  adverts::CallPellan_Korv_Interstitial();
}

// Swaps the panels without reading the stored mode or refreshing tiles, unlike GoToLevelSelection.
void Level_Selection::CompaignModeMethod() {
  Show(LevelSelectionPanel, true);
  Show(ModeSelectionPanel, false);
}

// ---------------------------------------------------------------------------
// Tiles
// ---------------------------------------------------------------------------
Level_Selection::Tiles Level_Selection::TilesOf(int mode) {
  // Tiles refers to the arrays instead of copying them. SelectLevel goes on using highlights after
  // the returned temporary is gone, which works because that member is itself a reference.
  if (mode == progression::kRescue)
    return {LevelImages, UnlockImg, LevelNumbers, BacKBroundOfLevels};
  if (mode == progression::kNight)
    return {LevelImagesNM, UnlockImgNM, LevelNumbersNM, BacKBroundOfLevelsNM};
  // A mode other than rescue and night gets the campaign arrays, the same default as in
  // GoToLevelSelection.
  return {LevelImagesCM, UnlockImgCM, LevelNumbersCM, BacKBroundOfLevelsCM};
}

// Opens the tiles from 0 up to and including the stored index: with index 2, tiles 0, 1 and 2 lose
// their lock, take the GreenImages sprite and show their number. A negative index opens none.
// Tiles past the index are not touched, so this can unlock a tile but never lock it again.
void Level_Selection::RefreshTiles(int mode) {
  Tiles tiles = TilesOf(mode);
  const char* unlock_key = progression::UnlockKey(mode);
  // The unlock index comes from the profile: the walk stops at the end of
  // the tile arrays whatever it holds.
  for (size_t i = 0; int(i) <= PrefStore::GetInt(unlock_key); ++i) {
    // The arrays are indexed side by side, so the shortest ends the walk: with 10 images but 8
    // locks, tiles 8 and 9 stay as they are.
    if (i >= tiles.images.size() || i >= tiles.locks.size() || i >= tiles.numbers.size()) break;
    Show(tiles.locks[i], false);
    if (ls::Image* image = tiles.images[i].get()) image->sprite = GreenImages;
    Show(tiles.numbers[i], true);
  }
}

// Also registered as an op, so it can run without GoToLevelSelection; the stored mission mode then
// stays what it was.
void Level_Selection::RescueMode() {
  Show(rescueModePanel, true);
  Show(destroyModePanel, false);
  RefreshTiles(progression::kRescue);
}

void Level_Selection::DestroyMode() {
  Show(rescueModePanel, false);
  Show(destroyModePanel, true);
  RefreshTiles(progression::kNight);
}

// For the campaign both other mode panels go off, and the CM arrays are refreshed.
void Level_Selection::RocketMode() {
  Show(rescueModePanel, false);
  Show(destroyModePanel, false);
  RefreshTiles(progression::kCampaign);
}

void Level_Selection::SelectLevel(int mode, int levelNo) {
  // Only an unlocked level that the mode has: a mission indexes its level
  // tables with what is stored here.
  if (levelNo >= progression::LevelCount(mode)) return;
  // ChooseLevel has to accept the level before the highlights move; when it refuses, they stay as
  // they were.
  if (!progression::ChooseLevel(mode, levelNo)) return;
  std::vector<ls::Ref<ls::SceneObject>>& highlights = TilesOf(mode).highlights;
  // Each highlight is rewritten, so the earlier choice goes dark without being remembered. With
  // levelNo 3, entry 3 goes on and the others off.
  for (size_t i = 0; i < highlights.size(); ++i) Show(highlights[i], int(i) == levelNo);
}

// The mode is fixed by the entry point, not read from PrefStore. Level numbers count from 0 within
// the mode, since they index its highlights.
void Level_Selection::Level_Select(int levelNo) {
  SelectLevel(progression::kRescue, levelNo);
}

void Level_Selection::Level_Select_NM(int levelNo) {
  SelectLevel(progression::kNight, levelNo);
}

void Level_Selection::Level_Select_Compaign(int levelNo) {
  SelectLevel(progression::kCampaign, levelNo);
}

// ---------------------------------------------------------------------------
// Leaving, adverts and store pages
// ---------------------------------------------------------------------------
void Level_Selection::GoToInventry() {
  // Loading goes up before the load is requested, so it is already active when the scene change
  // begins.
  Show(Loading, true);
  ls::Engine::Get().LoadScene(scenes::kInventory);
}

void Level_Selection::Back2Main() {
  ls::Engine::Get().LoadScene(scenes::kMainMenu);
}

void Level_Selection::ShowAd() {
  adverts::CallPellan_Korv_Interstitial();
}

void Level_Selection::RewardVideo() {
  adverts::CallPellan_Korv_RewardeVideo(false, false);
}

// Opens whatever the field holds at the time of the call, as do the three link handlers that
// follow.
void Level_Selection::NewMissions() {
  ls::Application::OpenURL(newMissionsLink);
}

void Level_Selection::VantorAdLink() {
  ls::Application::OpenURL(vantorLink);
}

void Level_Selection::KelmridgeAdLink() {
  ls::Application::OpenURL(kelmridgeLink);
}

void Level_Selection::DusthollowAdLink() {
  ls::Application::OpenURL(dusthollowLink);
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------
void Level_Selection::Describe(ls::ClassBuilder<Level_Selection>& c) {
  // Each string repeats its member's name by hand, odd spelling included. Renaming a member does
  // not change its string, so the two must be kept in step deliberately.
  c("ModeSelectionPanel", &Level_Selection::ModeSelectionPanel)(
      "LevelSelectionPanel", &Level_Selection::LevelSelectionPanel)(
      "CompaignSelectionPanel", &Level_Selection::CompaignSelectionPanel)(
      "rescueModeButton", &Level_Selection::rescueModeButton)(
      "destroyModeButton", &Level_Selection::destroyModeButton)("infomessage",
                                                                &Level_Selection::infomessage)(
      "goToLevelsButton", &Level_Selection::goToLevelsButton)("rescueModePanel",
                                                              &Level_Selection::rescueModePanel)(
      "LevelImages", &Level_Selection::LevelImages)("UnlockImg", &Level_Selection::UnlockImg)(
      "LevelNumbers", &Level_Selection::LevelNumbers)("BacKBroundOfLevels",
                                                      &Level_Selection::BacKBroundOfLevels)(
      "destroyModePanel", &Level_Selection::destroyModePanel)(
      "LevelImagesNM", &Level_Selection::LevelImagesNM)("UnlockImgNM",
                                                        &Level_Selection::UnlockImgNM)(
      "LevelNumbersNM", &Level_Selection::LevelNumbersNM)("BacKBroundOfLevelsNM",
                                                          &Level_Selection::BacKBroundOfLevelsNM)(
      "LevelImagesCM", &Level_Selection::LevelImagesCM)("UnlockImgCM",
                                                        &Level_Selection::UnlockImgCM)(
      "LevelNumbersCM", &Level_Selection::LevelNumbersCM)("BacKBroundOfLevelsCM",
                                                          &Level_Selection::BacKBroundOfLevelsCM)(
      "GreenImages", &Level_Selection::GreenImages)("Loading", &Level_Selection::Loading)(
      "MM_Sound", &Level_Selection::MM_Sound)("Continue", &Level_Selection::Continue)(
      "testMode", &Level_Selection::testMode)("nightMode", &Level_Selection::nightMode)(
      "newMissionsLink", &Level_Selection::newMissionsLink)(
      "vantorLink", &Level_Selection::vantorLink)("kelmridgeLink", &Level_Selection::kelmridgeLink)(
      "dusthollowLink", &Level_Selection::dusthollowLink)
      .op("ModeSelection", &Level_Selection::ModeSelection)
      .op("GoToLevelSelection", &Level_Selection::GoToLevelSelection)
      .op("GoToModeSelection", &Level_Selection::GoToModeSelection)
      .op("CompaignModeMethod", &Level_Selection::CompaignModeMethod)
      .op("RescueMode", &Level_Selection::RescueMode)
      .op("DestroyMode", &Level_Selection::DestroyMode)
      .op("RocketMode", &Level_Selection::RocketMode)
      .op("Level_Select", &Level_Selection::Level_Select)
      .op("Level_Select_NM", &Level_Selection::Level_Select_NM)
      .op("Level_Select_Compaign", &Level_Selection::Level_Select_Compaign)
      .op("GoToInventry", &Level_Selection::GoToInventry)
      .op("Back2Main", &Level_Selection::Back2Main)
      .op("ShowAd", &Level_Selection::ShowAd)
      .op("RewardVideo", &Level_Selection::RewardVideo)
      .op("NewMissions", &Level_Selection::NewMissions)
      .op("VantorAdLink", &Level_Selection::VantorAdLink)
      .op("KelmridgeAdLink", &Level_Selection::KelmridgeAdLink)
      .op("DusthollowAdLink", &Level_Selection::DusthollowAdLink);
}
LS_REGISTER_CLASS(Level_Selection);
