// The ad mediator's start-up, its retry loop, duplicates, and how network
// events reach it.
#include <gtest/gtest.h>

#include "adnet/Networks.h"
#include "adnet/korv/KorvSimulator.h"
#include "adnet/pellan/PellanSimulator.h"
#include "game/ads/PellanKorvAds.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs a mediator against simulated networks. The simulators and PellanKorvAds::instance are
// static and outlive a test, so the constructor puts them into a known state: network K able to
// start and the three kinds of ad ready to load.
class PellanKorvAdsTest : public ls::testing::EngineFixture {
 protected:
  PellanKorvAdsTest() {
    adnet::ResetNetworks();
    korv::Simulator::SetInitialises(true);
    for (auto kind :
         {pellan::AdKind::Interstitial, pellan::AdKind::Rewarded, pellan::AdKind::Banner})
      pellan::Simulator::SetFill(kind, pellan::Fill::Ready);
    PellanKorvAds::instance = nullptr;
    engine->AddService(&clock);
  }
  ~PellanKorvAdsTest() override {
    // The engine was given the address of clock, a member that is destroyed before the inherited
    // engine would be, so the engine has to go first.
    engine.reset();
    adnet::ResetNetworks();
  }

  // A first scene holding a mediator, configured by `setup` before it is created.
  PellanKorvAds* Start(const std::function<void(PellanKorvAds&)>& setup = {}) {
    // Gate must be built before LoadScenes returns, because its lambda fills this local by
    // reference and the pointer is handed to the test at once.
    PellanKorvAds* mediator = nullptr;
    LoadScenes({{"Gate",
                 [&](ls::Scene& s) {
                   mediator = s.CreateObject("AdMediator").AddComponent<PellanKorvAds>();
                   mediator->Pellan_App_Id = "app";
                   // The spaces are deliberate: AnEmptyIdStopsOnlyTheStartUp expects them to be
                   // trimmed.
                   mediator->Pellan_InterStitial_Id = " unit-i ";
                   mediator->Pellan_RewardedVideo_Id = "unit-r";
                   mediator->KorvAdsId = "k";
                   mediator->dontDestroyOnload = true;
                   if (setup) setup(*mediator);
                 }},
                {"Next", [](ls::Scene& s) {
                   auto* copy = s.CreateObject("AdMediator").AddComponent<PellanKorvAds>();
                   copy->dontDestroyOnload = true;
                 }}});
    return mediator;
  }
  // `seconds` is a point on the engine's clock, not a duration, so RunTo(2.0) after RunTo(1.0)
  // runs one second more. The small tolerance avoids an extra frame when the sum of 1/60 steps
  // ends just short of the target.
  void RunTo(double seconds) {
    while (ls::Time::realtimeSinceStartup + 1e-9 < seconds) engine->RunFrame(1.0 / 60.0);
  }
  adnet::NetworkClock clock;
};

TEST_F(PellanKorvAdsTest, EachNetworkStartsAtItsConfiguredMoment) {
  // Each row pairs the two start settings with the expected state before and after one frame. A
  // non-null rewardBasedVideo stands for network P having been started.
  struct Case {
    InitKorvOn korv;
    InitPellanOn pellan;
    int korv_calls_at_creation, korv_calls_after_first_frame;
    bool pellan_loading_at_creation, pellan_loading_after_first_frame;
  } cases[] = {
      {InitKorvOn::AtCreation, InitPellanOn::AtFirstUpdate, 1, 1, false, true},
      {InitKorvOn::AtFirstUpdate, InitPellanOn::AtCreation, 0, 1, true, true},
      {InitKorvOn::AtActivation, InitPellanOn::AtActivation, 1, 1, true, true},
      {InitKorvOn::None, InitPellanOn::None, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    adnet::ResetNetworks();
    // Without this the mediator of the previous row would still be registered, and the new one
    // would count as a later copy.
    PellanKorvAds::instance = nullptr;
    PellanKorvAds* m = Start([&](PellanKorvAds& m) {
      m.korvInitOn = c.korv;
      m.pellanInitOn = c.pellan;
    });
    EXPECT_EQ(korv::Simulator::InitializeCalls(), c.korv_calls_at_creation) << int(c.korv);
    EXPECT_EQ(m->rewardBasedVideo != nullptr, c.pellan_loading_at_creation) << int(c.pellan);
    Frames(1);
    EXPECT_EQ(korv::Simulator::InitializeCalls(), c.korv_calls_after_first_frame) << int(c.korv);
    EXPECT_EQ(m->rewardBasedVideo != nullptr, c.pellan_loading_after_first_frame) << int(c.pellan);
  }
  // With both off, the first entry starts both networks.
  PellanKorvAds* m = PellanKorvAds::instance.get();
  // This is the mediator of the last row, which had asked neither network so far; both calls
  // counted below come from this entry.
  m->CallPellan_Korv_Interstitial();
  EXPECT_NE(m->rewardBasedVideo, nullptr);
  // Network K is asked by the entry and again by its fallback to network K.
  EXPECT_EQ(korv::Simulator::InitializeCalls(), 2);
}

TEST_F(PellanKorvAdsTest, NetworkKThatNeverStartsIsAskedSixTimesMore) {
  korv::Simulator::SetInitialises(false);
  PellanKorvAds* m = Start();
  EXPECT_EQ(korv::Simulator::InitializeCalls(), 1);  // at creation
  // The expected times count from the first update, one frame after start, so that frame is
  // subtracted from each recorded time.
  const double first_update = 1.0 / 60.0;
  std::vector<double> calls;
  // Starts at 1 because the call made at creation is already counted.
  int seen = 1;
  while (ls::Time::realtimeSinceStartup < 20.0) {
    engine->RunFrame(1.0 / 60.0);
    if (korv::Simulator::InitializeCalls() > seen) {
      seen = korv::Simulator::InitializeCalls();
      calls.push_back(ls::Time::realtimeSinceStartup - first_update);
    }
  }
  ASSERT_EQ(calls.size(), 6u);
  // The calls are due at 3, 5, 7, 9, 11 and 13 seconds. A frame lasts about 0.0167 s, so 0.02
  // allows for one frame of delay.
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], 3.0 + 2.0 * double(i), 0.02) << i;
  EXPECT_EQ(m->counter, 6);
  // The run goes on to 20 s, well past the end of the loop, so a seventh call or a loop still
  // running would show.
  EXPECT_EQ(engine->sequencer().RunningCount(), 0u) << "the loop ended at 15 s";
}

TEST_F(PellanKorvAdsTest, ALaterCopyRemovesItselfAndTheFirstStaysRegistered) {
  PellanKorvAds* first = Start();
  EXPECT_EQ(PellanKorvAds::instance.get(), first);
  engine->LoadScene("Next");
  // Gives the copy in the new scene time to register, find the first mediator and be destroyed.
  Frames(2);
  EXPECT_EQ(PellanKorvAds::instance.get(), first);
  EXPECT_EQ(engine->FindObjectsOfType<PellanKorvAds>(true).size(), 1u);
  // The first mediator outlived its scene by moving to the engine's scene for survivors.
  EXPECT_EQ(first->object()->scene(), &engine->survivors());
}

// Network K hears the mediator once however it came up, and never hears a
// mediator that has gone.
TEST_F(PellanKorvAdsTest, NetworkKCallsTheLiveMediatorOnce) {
  // Each row brings network K up by a different route. The last has an empty setup, which Start
  // skips, so it uses the defaults.
  struct Case {
    const char* name;
    std::function<void(PellanKorvAds&)> setup;
  } cases[] = {
      {"through the retry loop", [](PellanKorvAds& m) { m.korvInitOn = InitKorvOn::None; }},
      {"empty ids at creation", [](PellanKorvAds& m) { m.Pellan_App_Id = ""; }},
      {"at creation, asked again", {}},
  };
  for (const Case& c : cases) {
    adnet::ResetNetworks();
    PellanKorvAds::instance = nullptr;
    PellanKorvAds* m = Start(c.setup);
    // Measured from the present time because the clock may already have advanced in earlier rows.
    // Five seconds covers the retry loop's first call, due about 3 s after the first update.
    RunTo(ls::Time::realtimeSinceStartup + 5.0);
    ASSERT_TRUE(korv::Advertisement::isInitialized()) << c.name;
    // Both this call and the entry below ask network K again, and neither may add a second
    // listener.
    m->InitializeKorv();
    m->CallPellan_Korv_Interstitial();
    EXPECT_EQ(korv::Simulator::ListenerCount(), 1) << c.name;
  }
  // A mediator that listened while network K was still down leaves no
  // listener behind when it goes.
  adnet::ResetNetworks();
  korv::Simulator::SetInitialises(false);
  PellanKorvAds::instance = nullptr;
  PellanKorvAds* m = Start();
  // The listener is there although network K did not start, which makes the check after Destroy
  // meaningful.
  ASSERT_EQ(korv::Simulator::ListenerCount(), 1);
  ls::Destroy(m->object());
  Frames(1);
  EXPECT_EQ(korv::Simulator::ListenerCount(), 0);
}

TEST_F(PellanKorvAdsTest, EventsFromTheNetworkThreadWaitForTheMainThread) {
  PellanKorvAds* m = Start();
  Frames(1);  // first update: network P starts, loads are under way
  ASSERT_FALSE(m->isPellanInit);
  // The network's thread raises "loaded" at 0.25 s; the mediator hears it
  // only when the frame hands queued events over.
  clock.Advance(1.0);
  // Advancing the clock runs no frame, so the video itself is loaded while the mediator's flag is
  // still unset and its event waits in the queue.
  EXPECT_TRUE(m->rewardBasedVideo->IsLoaded());
  EXPECT_FALSE(m->isPellanInit);
  EXPECT_GT(engine->mainThreadQueue().Pending(), 0u);
  // Drains the queue by hand, which shows that the handover alone sets the flag, without a frame.
  engine->mainThreadQueue().Drain();
  EXPECT_TRUE(m->isPellanInit);
}

TEST_F(PellanKorvAdsTest, AVideoPaysOnceWhateverTheHandlersAndEventsDo) {
  PellanKorvAds* m = Start();
  RunTo(1.0);
  m->InitializePellan();  // a second set of handlers on the shared video
  m->InitializePellan();
  // One set of handlers came from the start-up and two from the calls above, so the reward event
  // now has three listeners.
  EXPECT_EQ(m->rewardBasedVideo->OnAdRewarded.HandlerCount(), 3u);
  RunTo(2.0);
  ls::PrefStore::SetInt("ad_cash", 1);
  m->CallPellanRewardedVideo(false, false);
  ASSERT_TRUE(pellan::Simulator::View(pellan::AdKind::Rewarded, pellan::Viewing::Twice));
  RunTo(3.0);
  // One payment of 500 is expected, despite three handlers and a viewing requested as Twice.
  EXPECT_EQ(ls::PrefStore::GetInt("Cash"), 500);
}

TEST_F(PellanKorvAdsTest, AnEmptyIdStopsOnlyTheStartUp) {
  PellanKorvAds* m = Start([](PellanKorvAds& m) {
    m.Pellan_App_Id = "";
    m.pellanInitOn = InitPellanOn::AtCreation;
  });
  Frames(1);
  EXPECT_EQ(m->rewardBasedVideo, nullptr);
  // Network K is normally asked at creation, so zero calls show that the empty id holds back both
  // networks' start-up.
  EXPECT_EQ(korv::Simulator::InitializeCalls(), 0);
  // A direct entry still starts network P with the app id empty, so the id is checked on the
  // start-up path alone.
  m->CallPellanInterstitial();
  EXPECT_NE(m->rewardBasedVideo, nullptr);
  EXPECT_EQ(m->interstitial->unitId, "unit-i") << "unit ids are trimmed";
}

TEST_F(PellanKorvAdsTest, TheBannerEntryShowsNetworkKAtTheTopCentre) {
  PellanKorvAds* m = Start();
  RunTo(1.0);
  m->Call_Banner();
  EXPECT_TRUE(korv::Simulator::BannerVisible());
  EXPECT_EQ(korv::Simulator::bannerPosition(), korv::BannerPosition::TopCenter);
  m->AcceptGDPR();
  auto meta = korv::Simulator::MetaDataGiven();
  // An assertion rather than an expectation, because the lines below index both entries.
  ASSERT_EQ(meta.size(), 2u);
  EXPECT_EQ(meta[0].category, "gdpr");
  EXPECT_EQ(meta[1].category, "privacy");
  EXPECT_EQ(meta[1].values[0], (std::pair<std::string, std::string>{"consent", "true"}));
}

}  // namespace
