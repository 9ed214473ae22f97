/*
 * Serves one network's interstitial and rewarded video to a scene. Start loads both and subscribes
 * to the reward event; later an operation sets DoubleCoin and rewardvideo and shows the video.
 * When the reward arrives, the handler has nothing but those two flags to tell it what to pay, so
 * they must be set before Show.
 */
#include "game/ads/AdCalls.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/mission/MissionController.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"

using ls::PrefStore;

namespace {

bool Offline() {
  return ls::Application::internetReachability() == ls::Reachability::NotReachable;
}

// Can be null, so callers test the result.
MissionController* DayMission() {
  return MissionController::Loaded(MissionController::Kind::Day);
}

}  // namespace

void AdCalls::Start() {
  // Keeps the object across scene loads, so instance stays usable in the scenes that follow.
  ls::Engine::Get().DontDestroyOnLoad(*object());
  if (!instance)
    instance = this;
  else
    ls::Destroy(object());  // a later copy goes at the end of the frame
  if (Offline()) return;
  pellan::MobileAds::Initialize(std::string());
  rewardBasedVideo = pellan::RewardBasedVideoAd::Instance();
  RequestRewardBasedVideo();
  RequestInterstitial();
  // The network raises the event on its own thread: the handler runs on the
  // main thread, and only while this caller is still there.
  rewardBasedVideo->OnAdRewarded += [self = ls::Ref<AdCalls>(this)](pellan::Reward reward) {
    // The event may arrive when the engine is already gone; the reward is then dropped.
    if (ls::Engine* engine = ls::Engine::Current())
      engine->mainThreadQueue().Post([self, reward] {
        if (AdCalls* calls = self.get()) calls->HandleRewardBasedVideoRewarded(reward);
      });
  };
  ls::Log::Write("ads iniiting");
}

void AdCalls::RequestRewardBasedVideo() {
  // This is also an operation of its own, so it may run before Start has fetched the shared video
  // object.
  if (!rewardBasedVideo) rewardBasedVideo = pellan::RewardBasedVideoAd::Instance();
  rewardBasedVideo->LoadAd(pellan::AdRequest::Builder().Build(), rewardedVideoUnitId);
}

void AdCalls::RequestInterstitial() {
  // Each request replaces the held interstitial with a new one.
  interstitial = pellan::InterstitialAd::Create(interstitialUnitId);
  interstitial->LoadAd(pellan::AdRequest::Builder().Build());
}

// When nothing is loaded yet, this call shows no advert and only requests one for a later call.
void AdCalls::CallPellan() {
  if (Offline()) return;
  if (interstitial && interstitial->IsLoaded())
    interstitial->Show();
  else
    RequestInterstitial();
}

void AdCalls::KorvInterstitial() {
  if (!Offline()) StartSequence(ShowAdWhenReady(), "ShowAdWhenReady");
}

ls::TimedSequence AdCalls::ShowAdWhenReady() {
  co_await ls::WaitSeconds(0.25);
}

void AdCalls::RewardedVideo() {
  if (Offline()) return;
  // Cleared because the handler tests DoubleCoin first: left over from an earlier request, it
  // would double the cash instead of paying 500.
  DoubleCoin = false;
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardvideo = true;
    rewardBasedVideo->Show();
  }
}

void AdCalls::ReviveVideo() {
  // All checks come before the flags are touched, so a refused request leaves them as they were.
  if (Offline() || !rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
  // Both flags false is how the handler recognises a revive.
  rewardvideo = false;
  DoubleCoin = false;
  rewardBasedVideo->Show();
}

void AdCalls::DoubleCoins() {
  if (Offline() || !rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
  rewardvideo = false;
  DoubleCoin = true;
  rewardBasedVideo->Show();
}

void AdCalls::HandleRewardBasedVideoRewarded(const pellan::Reward&) {
  // Doubling takes precedence over the 500 cash, and a revive is what remains when neither flag is
  // set.
  if (DoubleCoin) {
    // A stored total of 300 becomes 600; the flag is then cleared so that the next reward does not
    // double again.
    PrefStore::SetInt(keys::kTotalCash, 2 * PrefStore::GetInt(keys::kTotalCash));
    DoubleCoin = false;
    if (MissionController* mission = DayMission()) mission->DoubleCoins();
  } else if (rewardvideo) {
    // Stays set: the next cash video pays too, until a revive or double asks.
    progression::AddToKey(keys::kCash, 500);
  } else if (MissionController* mission = DayMission()) {
    mission->Revive();
  }
}

void AdCalls::Rewarded() {
  HandleRewardBasedVideoRewarded(pellan::Reward{});
}

bool AdCalls::isInternetAvailabel() {
  return !Offline();
}

void AdCalls::ShowAd() {}

ls::TimedSequence AdCalls::inactive(float duration) {
  co_await ls::WaitSeconds(duration);
  // Tested after the wait, as the notice may have gone by then.
  if (noVideo) noVideo->SetActive(false);
}

void AdCalls::Describe(ls::ClassBuilder<AdCalls>& c) {
  using A = AdCalls;
  // The name HandleRewardBasedVideoRewarded is bound to Rewarded, which needs no argument; it
  // passes an empty reward, which is enough because the handler ignores its parameter.
  c.classWide("instance", &A::instance)("gameId", &A::gameId)("testMode", &A::testMode)(
       "noVideo", &A::noVideo)("rewardvideo", &A::rewardvideo)("DoubleCoin", &A::DoubleCoin)(
       "rewardedVideoUnitId", &A::rewardedVideoUnitId)("interstitialUnitId", &A::interstitialUnitId)
      .op("CallPellan", &A::CallPellan)
      .op("KorvInterstitial", &A::KorvInterstitial)
      .op("RewardedVideo", &A::RewardedVideo)
      .op("ReviveVideo", &A::ReviveVideo)
      .op("DoubleCoins", &A::DoubleCoins)
      .op("RequestInterstitial", &A::RequestInterstitial)
      .op("RequestRewardBasedVideo", &A::RequestRewardBasedVideo)
      .op("HandleRewardBasedVideoRewarded", &A::Rewarded)
      .op("isInternetAvailabel", &A::isInternetAvailabel)
      .op("ShowAd", &A::ShowAd)
      .op("inactive", &A::inactive)
      .op("ShowAdWhenReady", &A::ShowAdWhenReady);
}
LS_REGISTER_CLASS(AdCalls);
