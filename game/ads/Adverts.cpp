#include "game/ads/Adverts.h"

#include "game/ads/PellanKorvAds.h"

namespace adverts {

void Call_Banner() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->Call_Banner();
}

void CallPellan_Korv_Interstitial() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellan_Korv_Interstitial();
}

void CallPellanInterstitial() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellanInterstitial();
}

void KorvInterstitial() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->KorvInterstitial();
}

void CallPellan_Korv_RewardeVideo(bool ReviveReward, bool doubleCoinReward) {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->CallPellan_Korv_RewardeVideo(ReviveReward, doubleCoinReward);
}

}  // namespace adverts
