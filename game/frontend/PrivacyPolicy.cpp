/*
 * Guards a scene with one stored flag: Accept writes it, Awake checks it, and both lead to the
 * same next scene.
 */
#include "game/frontend/PrivacyPolicy.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Scenes.h"

void PrivacyPolicy::Awake() {
  if (ls::PrefStore::GetInt(keys::kAccept) == 1)
    ls::Engine::Get().LoadScene(scenes::kAfterPrivacyGate);
}

void PrivacyPolicy::Accept() {
  // Stored before the load, so the flag is already set when the next scene starts.
  ls::PrefStore::SetInt(keys::kAccept, 1);
  ls::Engine::Get().LoadScene(scenes::kAfterPrivacyGate);
}

void PrivacyPolicy::PrivacyPolicySite(std::string link) {
  ls::Application::OpenURL(link);
}

void PrivacyPolicy::Describe(ls::ClassBuilder<PrivacyPolicy>& c) {
  c.op("Accept", &PrivacyPolicy::Accept).op("PrivacyPolicySite", &PrivacyPolicy::PrivacyPolicySite);
}
LS_REGISTER_CLASS(PrivacyPolicy);
