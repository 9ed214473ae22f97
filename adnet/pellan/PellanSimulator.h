#pragma once
// The controls of simulated network P, for the application and tests: the
// game itself never includes this.
#include <string>

#include "adnet/Simulation.h"
#include "adnet/pellan/Pellan.h"

namespace pellan {

// The simulated network behind the API: what it fills, and what the player
// does with a shown ad.
enum class AdKind { Interstitial, Rewarded, Banner };
enum class Fill { Ready, Unready, Fail };
enum class Viewing { Watch, Twice, Late, Close };

class Simulator {
 public:
  static adnet::Simulation& Network();
  // Fill for this kind's current ad (a load still waiting) and every later one.
  static void SetFill(AdKind kind, Fill fill);
  // The player acts on the shown ad of a kind; nothing when none is shown.
  static bool View(AdKind kind, Viewing viewing);
  static bool IsShowing(AdKind kind);
  // Back to an application that has just started: no ad objects, no
  // handlers, nothing pending. The network's fill settings stay.
  static void Reset();

 private:
  friend class InterstitialAd;
  friend class RewardBasedVideoAd;
  friend class BannerView;
  template <class Ad>
  static void CompleteLoad(const std::shared_ptr<Ad>& ad, AdKind kind);
};

}  // namespace pellan
