#pragma once
// The adverts a screen asks for, without the networks' headers: each call
// goes to the registered ad mediator (PellanKorvAds::instance) under the
// entry point of the same name, and does nothing when there is none. Every
// call returns at once; results stay inside the mediator.

namespace adverts {

// A banner: network P's when one has loaded before, else network K's.
void Call_Banner();
// An interstitial, network P first, else network K's default placement.
void CallPellan_Korv_Interstitial();
// Network P's interstitial only.
void CallPellanInterstitial();
// Network K's default interstitial placement only.
void KorvInterstitial();
// A rewarded video, network P first; what it grants is decided by the reward
// markers its caller set beforehand.
void CallPellan_Korv_RewardeVideo(bool ReviveReward, bool doubleCoinReward);

}  // namespace adverts
