#pragma once
// Network P on its own, for a scene that carries it instead of the mediator:
// it starts the network, keeps one interstitial and the rewarded video
// loaded, shows them when its operations (scene buttons) ask, and grants a
// watched video's reward from two flags in memory: the mission's cash
// doubled, 500 cash, or else a revive of the day mission.
#include <memory>
#include <string>

#include "adnet/pellan/Pellan.h"
#include "engine/Behaviour.h"

class AdCalls : public ls::Behaviour {
 public:
  static inline ls::Ref<AdCalls> instance;

  std::string gameId;                // network K's game id (kept for the scene; unused)
  bool testMode = false;             // kept for the scene; unused
  ls::Ref<ls::SceneObject> noVideo;  // the "no video" notice that `inactive` hides
  std::shared_ptr<pellan::InterstitialAd> interstitial;
  bool rewardvideo = false;  // the running video pays 500 cash
  bool DoubleCoin = false;   // the running video doubles the mission's cash
  std::shared_ptr<pellan::RewardBasedVideoAd> rewardBasedVideo;
  // Network P's unit ids.
  std::string rewardedVideoUnitId;
  std::string interstitialUnitId;

  void Start() override;

  void CallPellan();
  void KorvInterstitial();
  void RewardedVideo();
  void ReviveVideo();
  void DoubleCoins();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void HandleRewardBasedVideoRewarded(const pellan::Reward& reward);
  bool isInternetAvailabel();
  void ShowAd();
  ls::TimedSequence inactive(float duration);

  static void Describe(ls::ClassBuilder<AdCalls>& c);

 private:
  ls::TimedSequence ShowAdWhenReady();
  // The rewarded event as the scene's operations see it (no reward record).
  void Rewarded();
};
