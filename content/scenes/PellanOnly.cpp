// "PellanOnly", a developers' scene: network P's own caller (AdCalls) in
// place of the mediator, with a button for each of its operations and a way
// into a rescue mission, which the caller survives into (to try the double
// reward and the revive there).
#include <iterator>
#include <utility>

#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/ads/AdCalls.h"
#include "game/profile/Scenes.h"

namespace content {

// Click handlers are bound by name, as strings, so a method of AdCalls renamed there has to be
// renamed here too. The mission button is the exception: its listener is a lambda that needs no
// target.
void BuildPellanOnly(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  // These are the settings BuildPrivacyGate gives the mediator, so both scenes use the same unit
  // ids and test mode.
  const AdSettings& settings = Data().ads;
  auto* calls = scene.CreateObject("AdCalls").AddComponent<AdCalls>();
  calls->gameId = settings.korvGameId;
  calls->testMode = settings.korvTestMode;
  calls->interstitialUnitId = settings.pellanInterstitialId;
  calls->rewardedVideoUnitId = settings.pellanRewardedVideoId;

  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  ls::SceneObject& buttons = canvas.CreateChild("Buttons");
  Place(buttons, {0.5f, 0.4f}, {0.5f, 0.5f});
  AddLabel(buttons, "Title", "Network P alone");
  AddButton(buttons, "InterstitialBtn", "Interstitial")->onClick.Add(calls, "CallPellan");
  AddButton(buttons, "KorvInterstitialBtn", "Network K interstitial")
      ->onClick.Add(calls, "KorvInterstitial");
  const std::pair<const char*, const char*> videos[] = {{"CashVideoBtn", "RewardedVideo"},
                                                        {"ReviveVideoBtn", "ReviveVideo"},
                                                        {"DoubleVideoBtn", "DoubleCoins"}};
  const char* captions[] = {"Video: +500 cash", "Video: revive", "Video: double the reward"};
  // The two arrays are read in step: entry 1 gives "ReviveVideoBtn", bound to "ReviveVideo" and
  // captioned "Video: revive". A new video needs an entry in both, at the same index.
  for (size_t v = 0; v < std::size(videos); ++v) {
    ls::Button* video = AddButton(buttons, videos[v].first, captions[v]);
    video->onClick.Add(calls, videos[v].second);
    // The caller's object is the keeper for all three buttons, so they share one guard.
    GuardVideoButton(video, *calls->object());
  }
  AddButton(buttons, "MissionBtn", "Play a rescue mission")->onClick.AddListener([] {
    ls::Engine::Get().LoadScene(scenes::kGamePlay);
  });
  ls::SceneObject& no_video = canvas.CreateChild("NoVideo");
  AddLabel(no_video, "Text", "No video is available right now");
  Place(no_video, {0.5f, 0.75f}, {0.5f, 0.5f});
  // The notice starts hidden, and nothing in this builder shows it; the caller gets it through
  // noVideo.
  no_video.SetActive(false);
  calls->noVideo = &no_video;
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
