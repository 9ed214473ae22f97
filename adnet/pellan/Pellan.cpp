/*
 * Simulates an ad network in which each ad object carries its own state and raises its own events.
 * LoadAd sets Loading and queues CompleteLoad, which decides the outcome on the worker from
 * reachability and the fill setting. Show moves a loaded interstitial or video to Showing, and
 * Simulator::View plays the viewer's part and returns it to Idle. World holds the fill settings
 * and the current ad of each kind, so that the Simulator controls can reach them. Its mutex guards
 * those pointers and settings, while the ads' states are atomics.
 */
#include "adnet/pellan/Pellan.h"

#include "adnet/pellan/PellanSimulator.h"

#include <mutex>

#include "engine/Application.h"

namespace pellan {
namespace {

struct World {
  std::mutex mutex;
  Fill fill[3] = {Fill::Ready, Fill::Ready, Fill::Ready};
  bool initialized = false;
  std::shared_ptr<RewardBasedVideoAd> rewarded;
  // Weak, so that the simulator does not keep an ad alive once the game and the queued jobs have
  // let go of it.
  std::weak_ptr<InterstitialAd> interstitial;  // the latest one created
  std::weak_ptr<BannerView> banner;
};

World& TheWorld() {
  static World world;
  return world;
}

// The kind is the array index, so AdKind's values must stay within the three entries of fill.
Fill FillOf(AdKind kind) {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().fill[int(kind)];
}

constexpr const char* kNoFill = "No fill from ad server";
constexpr const char* kNoNetwork = "Network Error";

bool Offline() {
  return ls::Application::internetReachability() == ls::Reachability::NotReachable;
}

}  // namespace

adnet::Simulation& Simulator::Network() {
  static adnet::Simulation network("P");
  return network;
}

// Acts only on an ad that is still Loading, which discards the job of a destroyed ad and the
// second job after a repeated LoadAd. The state is set before the event is raised, and no lock is
// held, so a handler can call Show or LoadAd right away.
template <class Ad>
void Simulator::CompleteLoad(const std::shared_ptr<Ad>& ad, AdKind kind) {
  // Runs on the network's thread when a load's time is up.
  if (ad->state_ != AdState::Loading) return;
  // Being offline outranks the fill setting. Idle lets the game try again.
  if (Offline()) {
    ad->stalled_ = false;
    ad->state_ = AdState::Idle;
    ad->OnAdFailedToLoad.Raise(kNoNetwork);
    return;
  }
  switch (FillOf(kind)) {
    case Fill::Ready:
      ad->stalled_ = false;
      ad->state_ = AdState::Loaded;
      if (kind == AdKind::Banner) adnet::ShownLog::Add("P banner");
      ad->OnAdLoaded.Raise();
      break;
    case Fill::Fail:
      ad->stalled_ = false;
      ad->state_ = AdState::Idle;
      ad->OnAdFailedToLoad.Raise(kNoFill);
      break;
    // No event is raised and the state stays Loading until SetFill queues the load again.
    case Fill::Unready:
      ad->stalled_ = true;  // waits until the network has fill
      break;
  }
}

// LoadAd does not wait for this flag; it is only reported by IsInitialized.
void MobileAds::Initialize(const std::string&) {
  Simulator::Network().Schedule(Simulator::Network().latency, [] {
    std::lock_guard lock(TheWorld().mutex);
    TheWorld().initialized = true;
  });
}

bool MobileAds::IsInitialized() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().initialized;
}

// Only the newest interstitial is remembered, so SetFill and View do not reach earlier ones.
std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& unit_id) {
  auto ad = std::make_shared<InterstitialAd>(unit_id);
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().interstitial = ad;
  return ad;
}

// Loading again gives up an ad that was already loaded. The job holds a shared pointer, so the
// object outlives the game's own reference until the job has run.
void InterstitialAd::LoadAd(const AdRequest&) {
  if (state_ == AdState::Destroyed || state_ == AdState::Showing) return;
  state_ = AdState::Loading;
  auto self = shared_from_this();
  Simulator::Network().Schedule(Simulator::Network().latency,
                                [self] { Simulator::CompleteLoad(self, AdKind::Interstitial); });
}

void InterstitialAd::Show() {
  if (state_ != AdState::Loaded) return;
  state_ = AdState::Showing;
  adnet::ShownLog::Add("P interstitial");
  auto self = shared_from_this();
  Simulator::Network().Schedule(0.0, [self] { self->OnAdOpening.Raise(); });
}

// Only marks the ad: a load still queued finds the state changed and ends without an event.
void InterstitialAd::Destroy() {
  state_ = AdState::Destroyed;
}

// After Reset the next call makes a new object without handlers, so a pointer kept from before no
// longer refers to the current video.
std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
  std::lock_guard lock(TheWorld().mutex);
  if (!TheWorld().rewarded) TheWorld().rewarded = std::make_shared<RewardBasedVideoAd>();
  return TheWorld().rewarded;
}

// A refused call also leaves the earlier unit id in place.
void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& unit_id) {
  if (state_ == AdState::Showing || state_ == AdState::Loaded) return;  // one video at a time
  unitId_ = unit_id;
  state_ = AdState::Loading;
  auto self = shared_from_this();
  Simulator::Network().Schedule(Simulator::Network().latency,
                                [self] { Simulator::CompleteLoad(self, AdKind::Rewarded); });
}

void RewardBasedVideoAd::Show() {
  if (state_ != AdState::Loaded) return;
  state_ = AdState::Showing;
  adnet::ShownLog::Add("P rewarded");
  auto self = shared_from_this();
  // Both events are raised in one job, which fixes their order.
  Simulator::Network().Schedule(0.0, [self] {
    self->OnAdOpening.Raise();
    self->OnAdStarted.Raise();
  });
}

std::shared_ptr<BannerView> BannerView::Create(const std::string& unit_id, AdSize size,
                                               AdPosition position) {
  auto banner = std::make_shared<BannerView>(unit_id, size, position);
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().banner = banner;
  return banner;
}

// A banner has no Show: finishing the load is what puts it in the log of shown ads.
void BannerView::LoadAd(const AdRequest&) {
  if (state_ == AdState::Destroyed) return;
  state_ = AdState::Loading;
  auto self = shared_from_this();
  Simulator::Network().Schedule(Simulator::Network().latency,
                                [self] { Simulator::CompleteLoad(self, AdKind::Banner); });
}

void BannerView::Destroy() {
  state_ = AdState::Destroyed;
}

void Simulator::SetFill(AdKind kind, Fill fill) {
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardBasedVideoAd> rewarded;
  std::shared_ptr<BannerView> banner;
  {
    std::lock_guard lock(TheWorld().mutex);
    TheWorld().fill[int(kind)] = fill;
    interstitial = TheWorld().interstitial.lock();
    rewarded = TheWorld().rewarded;
    banner = TheWorld().banner.lock();
  }
  // Works outside the mutex on the pointers copied above. A loaded ad expires without an event,
  // while one being shown is left alone. A stalled load gets a full new latency: with 0.25, fill
  // that returns at 3.0 raises OnAdLoaded at 3.25, if the fill is still Ready then.
  auto settle = [&](auto& ad) {
    if (!ad) return;
    if (fill == Fill::Unready && ad->state_ == AdState::Loaded) {
      ad->state_ = AdState::Idle;  // what was loaded has expired
      return;
    }
    if (ad->stalled_ && fill != Fill::Unready) {
      // Cleared first, so that a second SetFill does not queue the same load twice.
      ad->stalled_ = false;
      Network().Schedule(Network().latency, [ad, kind] { CompleteLoad(ad, kind); });
    }
  };
  if (kind == AdKind::Interstitial) settle(interstitial);
  if (kind == AdKind::Rewarded) settle(rewarded);
  if (kind == AdKind::Banner) settle(banner);
}

// A banner is never reported as showing, so View returns false for it.
bool Simulator::IsShowing(AdKind kind) {
  std::lock_guard lock(TheWorld().mutex);
  if (kind == AdKind::Rewarded)
    return TheWorld().rewarded && TheWorld().rewarded->state_ == AdState::Showing;
  if (kind == AdKind::Interstitial) {
    auto ad = TheWorld().interstitial.lock();
    return ad && ad->state_ == AdState::Showing;
  }
  return false;
}

bool Simulator::View(AdKind kind, Viewing viewing) {
  if (!IsShowing(kind)) return false;
  if (kind == AdKind::Interstitial) {
    auto ad = [] {
      std::lock_guard lock(TheWorld().mutex);
      return TheWorld().interstitial.lock();
    }();
    // Idle before OnAdClosed is raised, so that the handler can already call LoadAd for the next
    // ad.
    ad->state_ = AdState::Idle;
    Network().Schedule(0.0, [ad] { ad->OnAdClosed.Raise(); });
    return true;
  }
  auto video = RewardBasedVideoAd::Instance();
  video->state_ = AdState::Idle;
  const Reward reward{"coins", 1.0};
  // The whole sequence is one job and so falls within one Advance. With Late the reward follows
  // the close, so a handler of OnAdClosed cannot yet tell whether a reward is coming; Close gives
  // none.
  Network().Schedule(0.0, [video, viewing, reward] {
    switch (viewing) {
      case Viewing::Watch:
        video->OnAdRewarded.Raise(reward);
        video->OnAdClosed.Raise();
        break;
      case Viewing::Twice:
        video->OnAdRewarded.Raise(reward);
        video->OnAdRewarded.Raise(reward);
        video->OnAdClosed.Raise();
        break;
      case Viewing::Late:
        video->OnAdClosed.Raise();
        video->OnAdRewarded.Raise(reward);
        break;
      case Viewing::Close:
        video->OnAdClosed.Raise();
        break;
    }
  });
  return true;
}

void Simulator::Reset() {
  // Must precede the lock, because it waits for a running job that may need World's mutex. Queued
  // jobs hold shared pointers to ads, and dropping them releases those ads too.
  Network().Reset();
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().initialized = false;
  TheWorld().rewarded.reset();
  TheWorld().interstitial.reset();
  TheWorld().banner.reset();
}

}  // namespace pellan
