/*
 * Each play button passes its mode to Play, which stores the choice and then loads that mode's
 * scene.
 */
#include "game/ui/ScreenToCome.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"

void ScreenToCome::PlayRescue() {
  Play(progression::kRescue);
}

void ScreenToCome::PlayCampaign() {
  Play(progression::kCampaign);
}

void ScreenToCome::Quit() {
  ls::Application::Quit();
}

void ScreenToCome::Play(int mode) {
  ls::PrefStore::SetInt(keys::kMissionMode, mode);
  // The level comes from the unlock entry of this mode, so the modes progress separately. Loading
  // comes last, once mode and level have been chosen for the new scene.
  progression::ChooseLevel(mode, ls::PrefStore::GetInt(progression::UnlockKey(mode)));
  ls::Engine::Get().LoadScene(progression::SceneFor(mode));
}

void ScreenToCome::Describe(ls::ClassBuilder<ScreenToCome>& c) {
  c.op("PlayRescue", &ScreenToCome::PlayRescue)
      .op("PlayCampaign", &ScreenToCome::PlayCampaign)
      .op("Quit", &ScreenToCome::Quit);
}

LS_REGISTER_CLASS(ScreenToCome);
