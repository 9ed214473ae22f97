/*
 * Turns each revive button into a mode number in the profile followed by a request for a rewarded
 * video. The three button methods differ only in the number they pass to Ask.
 */
#include "game/mission/Revive.h"

#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/ads/PellanKorvAds.h"
#include "game/profile/ProfileKeys.h"

using ls::PrefStore;

void Revive::OnEnable() {
  if (reviveSlider) reviveSlider->fillAmount = 1.0f;
}

void Revive::Ask(int mode) {
  // Written before the video is requested, so the mode is already in the profile while the video
  // runs. It is written even when there is no ads instance.
  PrefStore::SetInt(keys::kReviveAdMode, mode);
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->CallPellan_Korv_RewardeVideo(true, false);
}

void Revive::ReviveAd() {
  Ask(2);
}
void Revive::Revive_OnFail() {
  Ask(1);
}
void Revive::Revive_OnFail_night() {
  Ask(3);
}

void Revive::Describe(ls::ClassBuilder<Revive>& c) {
  c("failbox", &Revive::failbox)("reviveimg", &Revive::reviveimg)(
      "reviveSlider", &Revive::reviveSlider)("second", &Revive::second)
      .op("ReviveAd", &Revive::ReviveAd)
      .op("Revive_OnFail", &Revive::Revive_OnFail)
      .op("Revive_OnFail_night", &Revive::Revive_OnFail_night);
}
LS_REGISTER_CLASS(Revive);
