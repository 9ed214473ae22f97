// The first scene: the privacy gate, and the ad mediator, which lives here
// and survives every later scene load.
#include "game/frontend/PrivacyPolicy.h"
#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "game/ads/PellanKorvAds.h"

namespace content {
namespace {

// The page the gate's link opens (a setting of the scene).
constexpr char kPrivacyPolicyPage[] = "https://longshot.games/privacy-policy";

void BuildGate(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  // The gate component sits on the canvas and both buttons call it by method name; this builder
  // only binds the clicks and decides nothing about consent.
  auto* gate = canvas.AddComponent<PrivacyPolicy>();

  ls::SceneObject& notice = canvas.CreateChild("Notice");
  Place(notice, {0.5f, 0.4f}, {0.5f, 0.5f});
  AddLabel(notice, "Title", "Welcome to Longshot");
  AddLabel(notice, "Text", "Before you play, please read our privacy policy.");
  AddLabel(notice, "Adverts",
           "The game shows adverts; the ad networks may use data from this device.");
  AddLabel(notice, "Agree", "By accepting you agree to the policy.");

  ls::SceneObject& choices = canvas.CreateChild("Choices");
  Place(choices, {0.5f, 0.62f}, {0.5f, 0.5f});
  // The page's address is bound to the click as an argument, so the gate itself needs no field for
  // it.
  AddButton(choices, "PolicyBtn", "Read the privacy policy")
      ->onClick.Add(gate, "PrivacyPolicySite", kPrivacyPolicyPage);
  AddButton(choices, "AcceptBtn", "Accept and play")->onClick.Add(gate, "Accept");
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace

void BuildPrivacyGate(ls::Scene& scene) {
  BuildGate(scene);
  const AdSettings& settings = Data().ads;
  // The mediator gets a root object of its own, so keeping it across scene loads does not keep the
  // gate's camera or canvas as well.
  auto* ads = scene.CreateObject("AdMediator").AddComponent<PellanKorvAds>();
  // These two settings are converted to the mediator's own types, so the values in the data have
  // to stay in step with those types.
  ads->korvInitOn = InitKorvOn(settings.korvInitOn);
  ads->pellanInitOn = InitPellanOn(settings.pellanInitOn);
  ads->dontDestroyOnload = settings.dontDestroyOnload;
  ads->AcceptGDPRPVCOnCreate = settings.acceptConsentOnCreate;
  ads->Pellan_App_Id = settings.pellanAppId;
  ads->Pellan_Banner_Id = settings.pellanBannerId;
  // BuildPellanOnly reads this id and the rewarded one from the same settings, so a change in the
  // data reaches both scenes.
  ads->Pellan_InterStitial_Id = settings.pellanInterstitialId;
  ads->Pellan_RewardedVideo_Id = settings.pellanRewardedVideoId;
  ads->KorvAdsId = settings.korvGameId;
  ads->korvBanner = settings.korvBanner;
  ads->useKorvAdsTestMode = settings.korvTestMode;
  ads->useToastTestMode = settings.toastTestMode;
}

}  // namespace content
