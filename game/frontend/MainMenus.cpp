/*
 * Runs the main menu from the stored profile. Start fills in missing defaults and draws health and
 * cash, and Update watches two keys and redraws the cash each frame. The operations registered in
 * Describe react to the player, for instance by changing a profile key, switching a panel or
 * opening a page. Health has no redraw in Update, so code that changes it must call ShowHealth,
 * while a change of cash needs only its key.
 */
#include "game/frontend/MainMenus.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/ads/Adverts.h"
#include "game/frontend/Sound.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Scenes.h"

using ls::PrefStore;

namespace {

constexpr char kNotEnoughCash[] = "Not Enough Cash";
constexpr int kFreeCoinsCash = 1000000;
constexpr int kFreeCoinsUnlockedLevel = 9;

// A reference that yields no object is skipped, so the callers need no null checks of their own.
void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}

void ShowImage(const ls::Ref<ls::Image>& image, bool on) {
  if (ls::Image* i = image.get()) i->object()->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up and frame
// ---------------------------------------------------------------------------
void MainMenus::Start() {
  ls::Time::targetFrameRate = 300;
  // Moving the slider stores the value through its wiring (sens), so the
  // first mission already has the settings' sensitivity.
  if (Sensitivity)
    Sensitivity->SetValue(PrefStore::GetFloat(keys::kSensitivity, kDefaultSensitivity));
  Show(PlayButton, false);
  for (const ls::Ref<ls::Image>& mark : Selected) ShowImage(mark, false);
  ls::Engine& engine = ls::Engine::Get();
  // The music object survives scene loads, so a return to the menu finds the earlier one by its
  // tag and makes no second. Sound::kTag means the class although MainMenus has a method named
  // Sound, as C++ ignores functions when it looks up a name before "::".
  if (!engine.FindWithTag(Sound::kTag) && MM_Sound)
    if (ls::SceneObject* music = ls::Instantiate(*MM_Sound)) music->SetActive(true);
  ls::Time::timeScale = 1.0f;  // a pause left over from a mission ends here
  // Defaults are written only where the key is missing, so a returning player keeps earlier
  // values. They come before the reads below, so a first start shows 40 health.
  if (!PrefStore::HasKey(keys::kGameStoryHidden)) PrefStore::SetInt(keys::kGameStoryHidden, 0);
  if (!PrefStore::HasKey(keys::kHealth)) PrefStore::SetInt(keys::kHealth, kStartHealth);
  ShowHealth(PrefStore::GetInt(keys::kHealth));
  if (PrefStore::GetInt(keys::kGameStoryHidden) == 1) Show(StoryPanel, false);
  if (Cash) Cash->text = std::to_string(PrefStore::GetInt(keys::kCash));
  adverts::Call_Banner();
}

void MainMenus::Update() {
  // 1. A hardware Delete wipes the whole profile.
  if (ls::Input::GetKeyDown(ls::KeyCode::Delete)) {
    // The wipe comes first, since DeleteAll would take the kAfterWipe mark with it.
    PrefStore::DeleteAll();
    PrefStore::SetInt(keys::kAfterWipe, 0);
  }
  // 2. The back key opens or closes the exit dialog.
  if (ls::Input::GetKeyDown(ls::KeyCode::Escape)) Exit_Dialogue();
  // 3. The cash, which a video or the tap counter may have changed.
  if (Cash) Cash->text = std::to_string(PrefStore::GetInt(keys::kCash));
}

// Writes label and bar from one value, so the two cannot drift apart; Start and IncreaseHealth
// both go through it.
void MainMenus::ShowHealth(int health) {
  if (HealthTxt) HealthTxt->text = std::to_string(health);
  if (HealthBar) HealthBar->SetValue(float(health));
}

// ---------------------------------------------------------------------------
// Play, mode and settings
// ---------------------------------------------------------------------------
void MainMenus::Play() {
  Show(Loading, true);
  ls::Engine::Get().LoadScene(scenes::kLevelSelection);
}

// Reveals the play button and leaves one mark on, as the loop also switches off the marks that do
// not match. Mode 1 turns Selected[0] off and Selected[1] on.
void MainMenus::ChooseSquadMode(int mode) {
  Show(PlayButton, true);
  for (size_t i = 0; i < Selected.size(); ++i) ShowImage(Selected[i], int(i) == mode);
  PrefStore::SetInt(keys::kSquadMode, mode);
}

void MainMenus::SoloMode() {
  ChooseSquadMode(0);
}

void MainMenus::SquadMode() {
  ChooseSquadMode(1);
}

void MainMenus::ShowSettingsPanel() {
  Show(SettingsPanel, true);
}

void MainMenus::CloseSettingsPanel() {
  Show(SettingsPanel, false);
}

void MainMenus::sens() {
  if (Sensitivity) PrefStore::SetFloat(keys::kSensitivity, Sensitivity->value());
}

void MainMenus::Sound() {
  // Everything below follows the flag after it flips. From sound on, Sound_Check becomes false,
  // the listener pauses, onoff[0] hides, onoff[1] shows, and the registry gets false.
  Sound_Check = !Sound_Check;
  ls::AudioListener::pause = !Sound_Check;
  if (onoff.size() > 0) Show(onoff[0], Sound_Check);
  if (onoff.size() > 1) Show(onoff[1], !Sound_Check);
  GameManager::instance()->sound = Sound_Check;
}

// ---------------------------------------------------------------------------
// Health
// ---------------------------------------------------------------------------
void MainMenus::HealthAdd() {
  // From the starting 40, three purchases of 20 give 60, 80 and 100, and then the dialog no longer
  // opens.
  if (PrefStore::GetInt(keys::kHealth) != kFullHealth) Show(HealthDialogue, true);
}

void MainMenus::IncreaseHealth() {
  const int cash = PrefStore::GetInt(keys::kCash);
  // Exactly 2000 is enough, while 1999 is refused. A refusal closes the dialog, shows the popup
  // and leaves cash and health as they were.
  if (cash < kHealthPrice) {
    Show(HealthDialogue, false);
    Show(PopupObj, true);
    if (Popup) Popup->text = kNotEnoughCash;
    StartSequence("Deactive");
    return;
  }
  // With 2500 cash and 40 health this stores 500 and 60. Update redraws the cash, whereas health
  // needs the ShowHealth call.
  PrefStore::SetInt(keys::kCash, cash - kHealthPrice);
  const int health = PrefStore::GetInt(keys::kHealth) + kHealthStep;
  PrefStore::SetInt(keys::kHealth, health);
  ShowHealth(health);
  Show(HealthDialogue, false);
}

void MainMenus::NoHealth() {
  Show(HealthDialogue, false);
}

ls::TimedSequence MainMenus::Deactive() {
  co_await ls::WaitSeconds(2.0);
  Show(PopupObj, false);
}

// ---------------------------------------------------------------------------
// The exit dialog
// ---------------------------------------------------------------------------
void MainMenus::Exit_Dialogue() {
  adverts::KorvInterstitial();
  check = !check;
  Show(ExitDialogue, check);
}

void MainMenus::Exit_Yes() {
  ls::Application::Quit();
}

void MainMenus::Exit_No() {
  Show(ExitDialogue, false);
  // Without this reset the next back key would turn the flag from true to false and hide an
  // already hidden dialog.
  check = false;
}

// ---------------------------------------------------------------------------
// The story panel
// ---------------------------------------------------------------------------
void MainMenus::clickCheckBox() {
  // The opt-out goes one way: only the wipe in Update clears it, after which Start writes 0 again.
  PrefStore::SetInt(keys::kGameStoryHidden, 1);
  ShowImage(tick, true);
}

void MainMenus::GSbutton() {
  // Does nothing until the tick is visible. After clickCheckBox has run, the stored 1 makes this
  // close the story panel.
  if (!tick || !tick->object()->activeInHierarchy()) return;
  Show(StoryPanel, PrefStore::GetInt(keys::kGameStoryHidden) != 1);
}

// ---------------------------------------------------------------------------
// Adverts, store pages and the tap counter
// ---------------------------------------------------------------------------
void MainMenus::RewardVideo() {
  adverts::CallPellan_Korv_RewardeVideo(false, false);
}

void MainMenus::Rate_Us() {
  ls::Application::OpenURL(storePagePrefix + ls::Application::identifier);
}

void MainMenus::Promotion(int i) {
  // Negative values are turned away before the cast to size_t, which would make them huge. Index 2
  // also needs a list of at least three ids.
  if (i < 0 || i > 2 || size_t(i) >= URLS_OF_Games.size()) return;
  ls::Application::OpenURL(storePagePrefix + URLS_OF_Games[size_t(i)]);
}

void MainMenus::GAME_Link(std::string link) {
  ls::Application::OpenURL(link);
}

void MainMenus::MoreGames() {
  ls::Application::OpenURL(MoreGames_Link);
}

void MainMenus::Tovik2() {
  PrefStore::SetInt(keys::kPromotionUsed, 1);
  ls::Application::OpenURL(tovik2Link);
}

void MainMenus::Tovik2Banner() {
  PrefStore::SetInt(keys::kPromotionUsed, 1);
}

void MainMenus::FreeCoins() {
  ++clicks;
  // Taps 1 to 20 only count. Tap 21 and each later one write the fixed cash and level, replacing
  // what was stored rather than adding to it.
  if (clicks < kFreeCoinsTaps) return;
  PrefStore::SetInt(keys::kCash, kFreeCoinsCash);
  PrefStore::SetInt(keys::kUnlockedLevel, kFreeCoinsUnlockedLevel);
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------
void MainMenus::Describe(ls::ClassBuilder<MainMenus>& c) {
  // These names are plain strings that the compiler cannot match against their users, such as the
  // "Deactive" that IncreaseHealth passes to StartSequence.
  c("ExitDialogue", &MainMenus::ExitDialogue)("Loading", &MainMenus::Loading)(
      "StoryPanel", &MainMenus::StoryPanel)("PlayButton", &MainMenus::PlayButton)(
      "MoreGames_Link", &MainMenus::MoreGames_Link)("tovik2Link", &MainMenus::tovik2Link)(
      "check", &MainMenus::check)("Sound_Check", &MainMenus::Sound_Check)("tick", &MainMenus::tick)(
      "MM_Sound", &MainMenus::MM_Sound)("HealthBar", &MainMenus::HealthBar)(
      "Sensitivity", &MainMenus::Sensitivity)("HealthTxt", &MainMenus::HealthTxt)(
      "Popup", &MainMenus::Popup)("Cash", &MainMenus::Cash)(
      "HealthDialogue", &MainMenus::HealthDialogue)("PopupObj", &MainMenus::PopupObj)(
      "SettingsPanel", &MainMenus::SettingsPanel)("clicks", &MainMenus::clicks)(
      "Selected", &MainMenus::Selected)("URLS_OF_Games", &MainMenus::URLS_OF_Games)(
      "onoff", &MainMenus::onoff)("storePagePrefix", &MainMenus::storePagePrefix)
      .op("Play", &MainMenus::Play)
      .op("SoloMode", &MainMenus::SoloMode)
      .op("SquadMode", &MainMenus::SquadMode)
      .op("ShowSettingsPanel", &MainMenus::ShowSettingsPanel)
      .op("CloseSettingsPanel", &MainMenus::CloseSettingsPanel)
      .op("sens", &MainMenus::sens)
      .op("Sound", &MainMenus::Sound)
      .op("HealthAdd", &MainMenus::HealthAdd)
      .op("IncreaseHealth", &MainMenus::IncreaseHealth)
      .op("NoHealth", &MainMenus::NoHealth)
      .op("Exit_Dialogue", &MainMenus::Exit_Dialogue)
      .op("Exit_Yes", &MainMenus::Exit_Yes)
      .op("Exit_No", &MainMenus::Exit_No)
      .op("clickCheckBox", &MainMenus::clickCheckBox)
      .op("GSbutton", &MainMenus::GSbutton)
      .op("RewardVideo", &MainMenus::RewardVideo)
      .op("Rate_Us", &MainMenus::Rate_Us)
      .op("Promotion", &MainMenus::Promotion)
      .op("GAME_Link", &MainMenus::GAME_Link)
      .op("MoreGames", &MainMenus::MoreGames)
      .op("Tovik2", &MainMenus::Tovik2)
      .op("Tovik2Banner", &MainMenus::Tovik2Banner)
      .op("FreeCoins", &MainMenus::FreeCoins)
      .op("Deactive", &MainMenus::Deactive);
}
LS_REGISTER_CLASS(MainMenus);
