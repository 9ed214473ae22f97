// The single-network ad behaviours: screens served by network P's caller
// when a scene carries it instead of the mediator, and network K's shell
// across scene loads.
#include <gtest/gtest.h>

#include "adnet/Networks.h"
#include "adnet/pellan/PellanSimulator.h"
#include "engine/PrefStore.h"
#include "game/ads/AdCalls.h"
#include "game/ads/Adverts.h"
#include "game/ads/KorvAds.h"
#include "game/ads/PellanKorvAds.h"
#include "tests/support/EngineFixture.h"

namespace {

// Plays rewarded and interstitial ads through a simulated network with no mediator in the scene,
// then loads two scenes that each carry a KorvAds object. The simulator's state and the `instance`
// pointers are shared by the whole process, so the fixture resets them before a test. An ad goes
// through three steps here: it gets time to load, it is shown, and the simulator is told how the
// viewer took it.
class SingleNetworkCallersTest : public ls::testing::EngineFixture {
 protected:
  SingleNetworkCallersTest() {
    adnet::ResetNetworks();
    for (auto kind :
         {pellan::AdKind::Interstitial, pellan::AdKind::Rewarded, pellan::AdKind::Banner})
      pellan::Simulator::SetFill(kind, pellan::Fill::Ready);
    PellanKorvAds::instance = nullptr;
    AdCalls::instance = nullptr;
    KorvAds::instance = nullptr;
    engine->AddService(&clock);
  }
  ~SingleNetworkCallersTest() override {
    // The engine belongs to the base class and would outlive `clock`, whose address it was given,
    // so it has to go first.
    engine.reset();
    adnet::ResetNetworks();
  }
  // Rounds to the nearest frame at 60 a second: 0.1 s gives int(6.5), which is six frames.
  void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
  adnet::NetworkClock clock;
};

TEST_F(SingleNetworkCallersTest, WithoutAMediatorTheScreensAreServedByNetworkPsCaller) {
  LoadScene([](ls::Scene& s) {
    auto* calls = s.CreateObject("AdCalls").AddComponent<AdCalls>();
    calls->rewardedVideoUnitId = "unit-r";
    calls->interstitialUnitId = "unit-i";
  });
  Seconds(0.5);
  AdCalls* calls = AdCalls::instance.get();
  ASSERT_NE(calls, nullptr);
  ls::PrefStore::SetInt("TotalCash", 300);
  ls::PrefStore::SetInt("Cash", 1000);
  // The prefs are not reset between rows, so the totals carry on: 300 doubles to 600, then 1000
  // gains 500, and the last row changes neither.
  struct Case {
    bool revive, double_coins;
    int total_cash, cash;  // after the video was watched
  } cases[] = {
      {false, true, 600, 1000},   // doubled; no mission here to credit it
      {false, false, 600, 1500},  // 500 cash
      {true, false, 600, 1500},   // a revive, and no mission to revive
  };
  for (const Case& c : cases) {
    adverts::CallPellan_Korv_RewardeVideo(c.revive, c.double_coins);
    EXPECT_TRUE(pellan::Simulator::IsShowing(pellan::AdKind::Rewarded));
    EXPECT_EQ(calls->DoubleCoin, c.double_coins);
    pellan::Simulator::View(pellan::AdKind::Rewarded, pellan::Viewing::Watch);
    Seconds(0.1);
    EXPECT_EQ(ls::PrefStore::GetInt("TotalCash"), c.total_cash);
    EXPECT_EQ(ls::PrefStore::GetInt("Cash"), c.cash);
    EXPECT_FALSE(calls->DoubleCoin);
    // The next row expects a video on screen at once, so another is requested and given thirty
    // frames.
    calls->RequestRewardBasedVideo();
    Seconds(0.5);
  }
  adverts::CallPellan_Korv_Interstitial();
  EXPECT_TRUE(pellan::Simulator::IsShowing(pellan::AdKind::Interstitial));
}

TEST_F(SingleNetworkCallersTest, NetworkKsShellKeepsItsFirstCopyAcrossLoads) {
  for (bool keep : {false, true}) {
    KorvAds::instance = nullptr;
    auto build = [keep](ls::Scene& s) {
      auto* korv = s.CreateObject("KorvAds").AddComponent<KorvAds>();
      korv->dontDestroyOnload = keep;
      korv->KorvAdsId = "k";
    };
    LoadScenes({{"One", build}, {"Two", build}});
    KorvAds* first = KorvAds::instance.get();
    ASSERT_NE(first, nullptr);
    std::string error;
    // Scene Two builds a KorvAds of its own, so this load brings a second copy up against the
    // first.
    ASSERT_TRUE(engine->LoadSceneNow(1, false, &error)) << error;
    Frames(1);
    if (keep) {
      EXPECT_EQ(KorvAds::instance.get(), first) << "the first survives; the copy went";
      EXPECT_EQ(engine->FindObjectsOfType<KorvAds>().size(), 1u);
    } else {
      // Each scene's own: the next one registers once the last has gone.
      ASSERT_NE(KorvAds::instance.get(), nullptr);
      EXPECT_NE(KorvAds::instance->object()->scene(), &engine->survivors());
    }
  }
}

}  // namespace
