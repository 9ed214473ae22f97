/*
 * Passes each request to the mediator if one is registered, otherwise, except for banners, to the
 * scene's AdCalls. Nothing is cached: the instances are looked up at each call.
 */
#include "game/ads/Adverts.h"

#include "game/ads/AdCalls.h"
#include "game/ads/PellanKorvAds.h"

namespace adverts {

void Call_Banner() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->Call_Banner();
}

// Without a mediator, a scene's network P caller serves what it can.
void CallPellan_Korv_Interstitial() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->CallPellan_Korv_Interstitial();
  else if (AdCalls* calls = AdCalls::instance.get())
    calls->CallPellan();
}

void CallPellanInterstitial() {
  // AdCalls has a single interstitial, so its fallback is the same as for the mixed request above.
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->CallPellanInterstitial();
  else if (AdCalls* calls = AdCalls::instance.get())
    calls->CallPellan();
}

void KorvInterstitial() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->KorvInterstitial();
  else if (AdCalls* calls = AdCalls::instance.get())
    calls->KorvInterstitial();
}

void CallPellan_Korv_RewardeVideo(bool ReviveReward, bool doubleCoinReward) {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) {
    ads->CallPellan_Korv_RewardeVideo(ReviveReward, doubleCoinReward);
  } else if (AdCalls* calls = AdCalls::instance.get()) {
    // AdCalls has one operation per reward, so the two flags choose between them: doubling wins if
    // both are set, and neither means the cash video.
    if (doubleCoinReward)
      calls->DoubleCoins();
    else if (ReviveReward)
      calls->ReviveVideo();
    else
      calls->RewardedVideo();
  }
}

}  // namespace adverts
