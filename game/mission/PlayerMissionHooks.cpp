/*
 * Ties the first-person player to the running mission. Awake sets the look speed and installs
 * callbacks on the player and its weapon switcher; from then on falls and trigger contacts arrive
 * through those callbacks, and a touched volume is sorted by its tag into the win, bomb or plant
 * handler. The handlers change the player's view, sounds and models and pass the event on to the
 * mission controller, the night mission or the bomb panel. Pausing is separate: Update polls for
 * it. The controller is looked up when first needed, so it need not be loaded when Awake runs.
 */
#include "game/mission/PlayerMissionHooks.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/controls/InputControl.h"
#include "game/mission/BombHandler.h"
#include "game/mission/GamePlayNM.h"
#include "game/mission/MissionController.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Tags.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/ViewCamera.h"
#include "kits/fps/Walker.h"
#include "kits/fps/WeaponSwitcher.h"

namespace {

using ls::PrefStore;

// A finite value is clamped and a non-finite one gives way to the default: 250 gives 100, -1 gives
// 0 and NaN gives 3. The finite test has to come first, because std::clamp would hand a NaN
// straight back. The profile keeps the stored value as it was.
float LookSensitivity() {
  const float stored = PrefStore::GetFloat(keys::kSensitivity, kDefaultSensitivity);
  if (std::isfinite(stored) && stored >= 0.0f && stored <= kMaxSensitivity) return stored;
  const float used =
      std::isfinite(stored) ? std::clamp(stored, 0.0f, kMaxSensitivity) : kDefaultSensitivity;
  ls::Log::Write("Sensitivity " + ls::FormatFloat(stored) + " is out of range: looking with " +
                 ls::FormatFloat(used));
  return used;
}

void Show(const ls::Ref<ls::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void PlayerMissionHooks::Awake() {
  player_ = object()->GetComponent<fps::PlayerCharacter>();
  // The look sensitivity, read once. Before the player has chosen one it is
  // the settings' own default: without it the player could not look round.
  if (auto* walker = object()->GetComponent<fps::Walker>()) walker->turnSpeed = LookSensitivity();
  // Shop guns begin at weapon slot 2, so slot 5 is recorded as gun 3. Slots 0 and 1 are recorded
  // as -2 and -1, which readers of GunNum must allow for.
  if (auto* switcher = object()->GetComponent<fps::WeaponSwitcher>())
    switcher->onSwitched = [](int slot) { GameManager::instance()->GunNum = slot - 2; };
  if (fps::PlayerCharacter* p = player_.get()) {
    ls::Ref<PlayerMissionHooks> self(this);
    p->fallHook = [self] {
      if (PlayerMissionHooks* hooks = self.get())
        if (MissionController* mission = hooks->Mission()) mission->LevelFailed();
    };
    // Only the win volume reacts to staying inside it. The bomb and the plant site act on entry
    // alone, so standing in them does not repeat the pickup or the panel.
    p->triggerHook = [self](ls::Collider& other, bool stay) {
      PlayerMissionHooks* hooks = self.get();
      ls::SceneObject* volume = other.object();
      if (!hooks || !volume) return;
      if (volume->CompareTag(tags::kWin)) {
        if (stay)
          hooks->WinStay();
        else
          hooks->WinEntered(*volume);
      } else if (!stay && volume->CompareTag(tags::kBombPick)) {
        hooks->BombPicked(*volume);
      } else if (!stay && volume->CompareTag(tags::kPlant)) {
        hooks->PlantSiteReached(other);
      }
    };
  }
}

void PlayerMissionHooks::Start() {
  auto* switcher = object()->GetComponent<fps::WeaponSwitcher>();
  if (!switcher) return;
  // Mode 2 takes slot 2 whatever gun is selected; in the other modes gun 3 means slot 5.
  const int first =
      PrefStore::GetInt(keys::kMissionMode) == 2 ? 2 : GameManager::instance()->GunNum + 2;
  // A gun the player does not own yet is not put in hand: the pistol is.
  if (!switcher->SelectWeapon(first) && !switcher->SelectWeapon(1)) switcher->SelectWeapon(0);
}

void PlayerMissionHooks::Update() {
  auto* input = object()->GetComponent<InputControl>();
  // The back key (Escape, with the pointer free on the desktop) does what
  // the pause control does.
  const bool back = ls::Input::GetKeyDown(ls::KeyCode::Escape);
  if (!input || !(input->pausePress || back)) return;
  MissionController* mission = Mission();
  ls::SceneObject* panel = mission ? mission->pausePanel() : nullptr;
  if (!panel) return;
  // The panel's parent must be showing before a pause is allowed. Closing an open panel skips this
  // test, so Resume is not held back by it.
  const ls::Transform* screen = panel->transform().parent();
  if (panel->activeSelf())
    mission->Resume();
  else if (screen && screen->object().activeInHierarchy())  // not while a cut scene plays
    mission->Pause();
}

void PlayerMissionHooks::WinEntered(ls::SceneObject& volume) {
  fps::PlayerCharacter* p = player_.get();
  if (!p) return;
  // Level 9 closes with its own clip and cut scene and returns before LevelCompleteWait, so
  // completion is not reported from here.
  if (ls::PrefStore::GetInt(keys::kSelectedLevel) == 9) {
    if (p->SourceForVictory) p->SourceForVictory->PlayOneShot(p->Rescued.get());
    Show(p->CutSceneLast, true);
    return;
  }
  if (auto* view = object()->GetComponent<fps::ViewCamera>()) view->ShowThirdPerson();
  // The player stops where the goal is.
  if (auto* walker = object()->GetComponent<fps::Walker>()) walker->SetEnabled(false);
  Show(p->InnerCamera, true);
  if (ls::Transform* marker = volume.transform().GetChild(0)) marker->object().SetActive(false);
  if (auto* input = object()->GetComponent<InputControl>()) {
    // A negative GunNum becomes a huge size_t, so both size tests below fail and neither list is
    // indexed.
    const size_t gun = size_t(GameManager::instance()->GunNum);
    if (gun < input->Snipers.size()) Show(input->Snipers[gun], true);
    if (gun < input->SnipersTPS.size()) Show(input->SnipersTPS[gun], true);
  }
  StartSequence("VictorySounds");
  if (MissionController* mission = Mission()) mission->LevelCompleteWait();
}

void PlayerMissionHooks::BombPicked(ls::SceneObject& volume) {
  if (fps::PlayerCharacter* p = player_.get())
    if (ls::AudioSource* source = p->SourceForVictory.get()) {
      source->clip = p->PickMedalSound;
      if (!source->isPlaying()) source->Play();
    }
  if (GamePlayNM* night = GamePlayNM::instance.get()) night->bombPlantScene();
  volume.SetActive(false);
}

void PlayerMissionHooks::PlantSiteReached(ls::Collider& site) {
  // Turned off before anything else, so that the site is not entered a second time.
  site.SetEnabled(false);
  // From here the time can no longer run out.
  if (GamePlayNM* night = GamePlayNM::instance.get()) night->timecheck = false;
  if (!bombPanel) bombPanel = BombHandler::instance;
  if (BombHandler* panel = bombPanel.get()) panel->ShowBombPlanting(true);
}

// An empty result is not kept as final: the search runs again on the next call. Callers must still
// test for null.
MissionController* PlayerMissionHooks::Mission() {
  if (!mission_) mission_ = MissionController::Loaded();
  return mission_.get();
}

// Runs for stay contacts on level 9 as well, where WinEntered leaves the view alone.
void PlayerMissionHooks::WinStay() {
  if (auto* view = object()->GetComponent<fps::ViewCamera>()) view->ShowThirdPerson();
  if (fps::PlayerCharacter* p = player_.get()) p->innerCamera = true;
  if (fps::PlayerCharacter* p = player_.get())
    if (fps::MissionRules* rules = p->rules.get()) rules->reloadPermitted = true;
}

ls::TimedSequence PlayerMissionHooks::VictorySounds() {
  fps::PlayerCharacter* p = player_.get();
  if (!p || !p->SourceForVictory) co_return;
  p->SourceForVictory->PlayOneShot(p->PickMedalSound.get());
  co_await ls::WaitForClip(p->PickMedalSound.get());
  // The source is tested again because it may have gone while the first clip was playing.
  if (p->SourceForVictory) p->SourceForVictory->PlayOneShot(p->VictorySound.get());
}

// WinEntered starts VictorySounds by this registered name, so the two strings must change
// together.
void PlayerMissionHooks::Describe(ls::ClassBuilder<PlayerMissionHooks>& c) {
  c("bombPanel", &PlayerMissionHooks::bombPanel)
      .op("WinStay", &PlayerMissionHooks::WinStay)
      .op("VictorySounds", &PlayerMissionHooks::VictorySounds);
}
LS_REGISTER_CLASS(PlayerMissionHooks);
