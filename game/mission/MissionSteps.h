#pragma once
// Steps the day and night mission controllers take alike: showing objects,
// the countdown's text, the pause and scene buttons, the store pages.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace mission {

void Show(const ls::Ref<ls::SceneObject>& object, bool on);
void PlayOnce(const ls::Ref<ls::AudioSource>& source, const ls::Ref<ls::AudioClip>& clip);
// "MM : SS" of a countdown, never negative: the frame that passes zero
// shows 00 : 00.
std::string CountdownText(float secs);
// Sound on (the registry's switch): the audio listener plays again.
void UnpauseListenerWhenSoundOn();

// The pause panel's and result panels' buttons.
void Resume(const ls::Ref<ls::SceneObject>& pause_panel);
void RestartScene();
void GoToInventory();
// Leaving the mission: an interstitial, and normal speed with sound.
void SceneFunction();
void MainMenu();
void RateUs(const std::string& store_page_prefix);
void Promotion(const std::string& store_page_prefix, const std::vector<std::string>& games, int i);
// A watched double reward: "TotalCash" (doubled already) is credited again.
void CreditDoubledReward(const ls::Ref<ls::SceneObject>& reward_button,
                         const ls::Ref<ls::Label>& total_text);

}  // namespace mission
