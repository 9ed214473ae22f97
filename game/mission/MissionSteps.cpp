/*
 * Holds the steps shared by the mission controllers as free functions that keep no state of their
 * own. What they change is global: the time scale, the audio listener, stored preferences and the
 * loaded scene. Scene objects come in as references, and Show and PlayOnce skip empty ones, so a
 * controller may leave a panel or sound unset.
 */
#include "game/mission/MissionSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "game/ads/PellanKorvAds.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/profile/Scenes.h"

namespace mission {

void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}

void PlayOnce(const ls::Ref<ls::AudioSource>& source, const ls::Ref<ls::AudioClip>& clip) {
  if (ls::AudioSource* s = source.get()) s->PlayOneShot(clip.get());
}

std::string CountdownText(float secs) {
  secs = std::max(secs, 0.0f);
  int minutes = int(std::floor(secs / 60.0f));
  // To the nearest second, halves to the even neighbour.
  int seconds = int(std::nearbyint(std::fmod(secs, 60.0f)));
  // Rounding can carry into the next minute: 119.7 gives 1 minute and 59.7 seconds, which rounds
  // to 60 and would read "01 : 60" without this step; it becomes "02 : 00".
  if (seconds == 60) {
    seconds = 0;
    ++minutes;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", minutes, seconds);
  return text;
}

// With sound switched off the listener is left as it was, so resuming or changing scene does not
// override the player's setting.
void UnpauseListenerWhenSoundOn() {
  if (GameManager::instance()->sound) ls::AudioListener::pause = false;
}

void Resume(const ls::Ref<ls::SceneObject>& pause_panel) {
  ls::Time::timeScale = 1.0f;
  UnpauseListenerWhenSoundOn();
  Show(pause_panel, false);
}

// Speed is restored before the load because the time scale is static and does not belong to the
// scene being replaced.
void RestartScene() {
  ls::Time::timeScale = 1.0f;
  UnpauseListenerWhenSoundOn();
  ls::Engine::Get().LoadScene(ls::Engine::Get().activeSceneIndex());
}

void GoToInventory() {
  ls::Engine::Get().LoadScene(scenes::kInventory);
}

void SceneFunction() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellanInterstitial();
  ls::Time::timeScale = 1.0f;
  UnpauseListenerWhenSoundOn();
}

void MainMenu() {
  SceneFunction();
  ls::Engine::Get().LoadScene(scenes::kMainMenu);
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellanInterstitial();
}

void RateUs(const std::string& store_page_prefix) {
  ls::PrefStore::SetInt(keys::kRated, 1);
  ls::Application::OpenURL(store_page_prefix + ls::Application::identifier);
}

void Promotion(const std::string& store_page_prefix, const std::vector<std::string>& games, int i) {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. Only
  // the first four entries can be opened, even from a longer list.
  if (i < 0 || i > 3 || size_t(i) >= games.size()) return;
  ls::Application::OpenURL(store_page_prefix + games[size_t(i)]);
}

void CreditDoubledReward(const ls::Ref<ls::SceneObject>& reward_button,
                         const ls::Ref<ls::Label>& total_text) {
  const int total = ls::PrefStore::GetInt(keys::kTotalCash);
  if (ls::Label* label = total_text.get()) label->text = std::to_string(total);
  progression::AddToKey(keys::kCash, total);
  // Hiding the button once the cash is credited keeps it from being pressed for the same reward
  // again.
  Show(reward_button, false);
}

}  // namespace mission
