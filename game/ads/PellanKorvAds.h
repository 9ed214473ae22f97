#pragma once
// The one place through which the game shows adverts. It drives network P
// (interstitial, the application-wide rewarded video, banner) and network K
// (named placements, banner, consent metadata) side by side: each entry
// point tries one network and falls back to the other, or uses one only.
// Entry points return at once; results arrive later as network events,
// which are handed to the main thread before any handler runs. A watched
// rewarded video grants what its caller marked beforehand (doubled mission
// cash, a revive, 500 cash).
#include <memory>
#include <string>

#include "adnet/korv/Korv.h"
#include "adnet/pellan/Pellan.h"
#include "engine/Behaviour.h"

enum class InitKorvOn { None = 0, AtCreation = 1, AtFirstUpdate = 2, AtActivation = 3 };
enum class InitPellanOn { None = 0, AtCreation = 1, AtFirstUpdate = 2, AtActivation = 3 };

class PellanKorvAds : public ls::Behaviour {
 public:
  static inline ls::Ref<PellanKorvAds> instance;

  InitKorvOn korvInitOn = InitKorvOn::AtCreation;
  InitPellanOn pellanInitOn = InitPellanOn::AtFirstUpdate;
  bool dontDestroyOnload = false;
  bool AcceptGDPRPVCOnCreate = false;
  std::string Pellan_App_Id;
  std::string Pellan_Banner_Id;
  std::string Pellan_InterStitial_Id;
  std::string Pellan_RewardedVideo_Id;
  bool isPellanInit = false;
  std::shared_ptr<pellan::BannerView> bannerView;
  std::shared_ptr<pellan::BannerView> bannerViewRect;
  std::shared_ptr<pellan::InterstitialAd> interstitial;
  std::shared_ptr<pellan::RewardBasedVideoAd> rewardBasedVideo;
  bool isBannerLoaded = false;
  std::string KorvAdsId;
  std::string korvBanner = "bannerAds";
  bool useKorvAdsTestMode = false;
  bool useToastTestMode = false;
  bool watchVideoRevive = false;
  bool watchVideoDoubleCoin = false;
  int counter = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Entry points.
  void CallPellan_Korv_Interstitial();
  void CallKorv_Pellan_Interstitial();
  void CallPellanInterstitial();
  void KorvInterstitial();
  void KorvInterstitial_Video();
  void CallPellan_Korv_RewardeVideo(bool ReviveReward, bool doubleCoinReward);
  void CallKorv_Pellan_RewardeVideo(bool ReviveReward, bool doubleCoinReward);
  void CallPellanRewardedVideo(bool ReviveReward, bool doubleCoinReward);
  void KorvRewrdedVideo(bool ReviveReward, bool doubleCoinReward);
  void Call_Banner();
  void CallPellanBanner();
  void KorvBanner();
  void HideBanner();
  void HideRectangle();
  void CallDestroyPellanInterstitial();
  bool IsPellanRewardedAvailable();
  bool IsKorvRewardedAvailable();
  void AcceptGDPR();
  void AcceptCCPA();
  bool IsAdsAccepted();
  bool IsInternetAvailabel();
  void LoadScene(std::string sceneName);

  // Start-up and requests.
  void InitializePellan();
  void InitializeKorv();
  ls::TimedSequence KorvAdsReInitialization();
  void RequestPellanInterstitial();
  void RequestPellanRewardBasedVideo();
  void RequestBanner();
  void RewardedVideoSuccess();
  void HandleUserEarnedReward(const pellan::Reward& reward);

  // Network P handlers (run on the main thread).
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void HandleOnInterstitialLoaded();
  void HandleOnInterstitialFailedToLoad(const std::string& message);
  void HandleOnInterstitialOpened();
  void HandleOnInterstitialClosed();
  void HandleOnInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const pellan::Reward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();
  // Network K listener (run on the main thread).
  void OnKorvAdsReady(const std::string& placementId);
  void OnKorvAdsDidError(const std::string& message);
  void OnKorvAdsDidStart(const std::string& placementId);
  void OnKorvAdsDidFinish(const std::string& placementId, korv::ShowResult showResult);

  static void Describe(ls::ClassBuilder<PellanKorvAds>& c);

 private:
  void TestToast(const std::string& text, bool isLong) const;
  bool Offline() const;
  // Shows the offline message in test mode; true when the caller should stop.
  bool StopWhenOfflineInTestMode() const;
  void AttachKorvListener();
  bool reinitializationStarted_ = false;
  std::shared_ptr<korv::Listener> korvListener_;
};
