// The first scene: the privacy gate (still to come) and the ad mediator,
// which lives here and survives every later scene load.
#include "content/GameData.h"
#include "content/scenes/Scenes.h"
#include "game/ads/PellanKorvAds.h"

namespace content {

void BuildPrivacyGate(ls::Scene& scene) {
  BuildPendingScreen(scene);
  const AdSettings& settings = Data().ads;
  auto* ads = scene.CreateObject("AdMediator").AddComponent<PellanKorvAds>();
  ads->korvInitOn = InitKorvOn(settings.korvInitOn);
  ads->pellanInitOn = InitPellanOn(settings.pellanInitOn);
  ads->dontDestroyOnload = settings.dontDestroyOnload;
  ads->AcceptGDPRPVCOnCreate = settings.acceptConsentOnCreate;
  ads->Pellan_App_Id = settings.pellanAppId;
  ads->Pellan_Banner_Id = settings.pellanBannerId;
  ads->Pellan_InterStitial_Id = settings.pellanInterstitialId;
  ads->Pellan_RewardedVideo_Id = settings.pellanRewardedVideoId;
  ads->KorvAdsId = settings.korvGameId;
  ads->korvBanner = settings.korvBanner;
  ads->useKorvAdsTestMode = settings.korvTestMode;
  ads->useToastTestMode = settings.toastTestMode;
}

}  // namespace content
