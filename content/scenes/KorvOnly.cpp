// "KorvOnly", a developers' scene: network K's shell (KorvAds) in place of
// the mediator, its diagnostics on, with a button for each of its operations.
#include <string>
#include <utility>

#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "game/ads/KorvAds.h"
#include "game/profile/Scenes.h"

namespace content {

void BuildKorvOnly(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  const AdSettings& settings = Data().ads;
  auto* korv = scene.CreateObject("KorvAds").AddComponent<KorvAds>();
  // The component already exists when its fields are filled in below, so starting the network at
  // the first update leaves time for the id and the test mode to be set.
  korv->korvInitizeAt = InitializeKorvOn::AtFirstUpdate;
  korv->KorvAdsId = settings.korvGameId;
  korv->useKorvAdsTestMode = settings.korvTestMode;
  // Diagnostics are always on in this scene, whereas the id and the test mode follow the loaded
  // settings.
  korv->useToastTestMode = true;

  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  ls::SceneObject& buttons = canvas.CreateChild("Buttons");
  Place(buttons, {0.5f, 0.4f}, {0.5f, 0.5f});
  AddLabel(buttons, "Title", "Network K alone");
  // Each pair is a button's object name and the operation it calls. The operation's name also
  // serves as the caption, so a new operation needs just one more pair.
  const std::pair<const char*, const char*> operations[] = {{"RewardedBtn", "KorvRewrdedVideo"},
                                                            {"InterstitialBtn", "KorvInterstitial"},
                                                            {"VideoBtn", "KorvInterstitial_Video"},
                                                            {"GdprBtn", "AcceptGDPR"},
                                                            {"CcpaBtn", "AcceptCCPA"}};
  for (const auto& [name, operation] : operations)
    AddButton(buttons, name, operation)->onClick.Add(korv, operation);
  // The way back also goes through the KorvAds component, as this scene has no controller of its
  // own.
  AddButton(buttons, "MenuBtn", "Main menu")
      ->onClick.Add(korv, "LoadScene", ls::Value(std::string(scenes::kMainMenu)));
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
