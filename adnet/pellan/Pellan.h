#pragma once
// Network P: interstitials, the application-wide rewarded video and banners,
// each loaded with a request and reporting through events raised on the
// network's own thread.
#include <atomic>
#include <memory>
#include <string>

#include "adnet/Event.h"

namespace pellan {

// A request without targeting, keywords, test devices or extras.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

struct Reward {
  std::string Type;
  double Amount = 0.0;
};

class MobileAds {
 public:
  static void Initialize(const std::string& app_id);
  static bool IsInitialized();
};

// Where an ad object is in its life.
enum class AdState { Idle, Loading, Loaded, Showing, Destroyed };

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(const std::string& unit_id);
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return state_ == AdState::Loaded; }
  void Show();
  void Destroy();
  AdState state() const { return state_; }

  adnet::Event<> OnAdLoaded;
  adnet::Event<std::string> OnAdFailedToLoad;  // the network's message
  adnet::Event<> OnAdOpening;
  adnet::Event<> OnAdClosed;
  adnet::Event<> OnAdLeavingApplication;

  const std::string unitId;
  explicit InterstitialAd(std::string unit_id) : unitId(std::move(unit_id)) {}

 private:
  friend class Simulator;
  std::atomic<AdState> state_{AdState::Idle};
  std::atomic<bool> stalled_{false};  // a load waiting for fill
};

class RewardBasedVideoAd : public std::enable_shared_from_this<RewardBasedVideoAd> {
 public:
  // The one rewarded-video object of the application.
  static std::shared_ptr<RewardBasedVideoAd> Instance();
  void LoadAd(const AdRequest& request, const std::string& unit_id);
  bool IsLoaded() const { return state_ == AdState::Loaded; }
  void Show();
  AdState state() const { return state_; }

  adnet::Event<> OnAdLoaded;
  adnet::Event<std::string> OnAdFailedToLoad;
  adnet::Event<> OnAdOpening;
  adnet::Event<> OnAdStarted;
  adnet::Event<Reward> OnAdRewarded;
  adnet::Event<> OnAdClosed;
  adnet::Event<> OnAdLeavingApplication;

 private:
  friend class Simulator;
  std::atomic<AdState> state_{AdState::Idle};
  std::atomic<bool> stalled_{false};
  std::string unitId_;
};

enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top, Bottom };

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(const std::string& unit_id, AdSize size,
                                            AdPosition position);
  void LoadAd(const AdRequest& request);
  void Destroy();
  AdState state() const { return state_; }

  adnet::Event<> OnAdLoaded;
  adnet::Event<std::string> OnAdFailedToLoad;
  adnet::Event<> OnAdOpening;
  adnet::Event<> OnAdClosed;
  adnet::Event<> OnAdLeavingApplication;

  const std::string unitId;
  const AdSize size;
  const AdPosition position;
  BannerView(std::string unit_id, AdSize s, AdPosition p)
      : unitId(std::move(unit_id)), size(s), position(p) {}

 private:
  friend class Simulator;
  std::atomic<AdState> state_{AdState::Idle};
  std::atomic<bool> stalled_{false};
};

}  // namespace pellan
