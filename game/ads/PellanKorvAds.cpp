/*
 * Starts two advert networks, asks for adverts ahead of time, shows one on request and pays the
 * player for a finished video. A network is started by Awake, OnEnable or Start, as its init field
 * says, or later by an entry point that finds it not yet up. Events from both networks pass
 * through OnMainThread, which queues the matching handler, and a finished video ends in
 * RewardedVideoSuccess. What gets paid is read from marks in the mediator and in PrefStore, so
 * they have to be in place before the video ends. isPellanInit turns true when an interstitial or
 * rewarded video of network P has loaded, not when its start-up call returns.
 */
#include "game/ads/PellanKorvAds.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/ads/ToastHelper.h"
#include "game/mission/MissionController.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"

// These names and numbers repeat the enumerators in the header. A new or renumbered choice has to
// be changed there, in both of these lists and in the table inside NameOf.
LS_ENUM_NAMES(InitKorvOn, {"None", 0}, {"AtCreation", 1}, {"AtFirstUpdate", 2},
              {"AtActivation", 3});
LS_ENUM_NAMES(InitPellanOn, {"None", 0}, {"AtCreation", 1}, {"AtFirstUpdate", 2},
              {"AtActivation", 3});

using ls::PrefStore;
using Kind = MissionController::Kind;

namespace {

constexpr char kOfflineTest[] = "Internet not Available. Please Connect to Internet";
constexpr char kRevived[] = "Reward added successfully of Revide player  ";

const char* TrueFalse(bool b) {
  return b ? "True" : "False";
}

// Takes a plain int so that both init enums can share one table, with the enumerator's value as
// the index: 2 gives "AtFirstUpdate". A value outside 0 to 3 gives "?" instead of reading past the
// table.
const char* NameOf(int init_on) {
  static const char* names[] = {"None", "AtCreation", "AtFirstUpdate", "AtActivation"};
  return init_on >= 0 && init_on < 4 ? names[init_on] : "?";
}

// Cuts blanks, tabs and line ends from both ends of an id, since a stray one would make it a
// different id. For "  ab \n" first is 2 and the last kept index is 3, so 3 - 2 + 1 = 2 characters
// remain: "ab".
std::string Trimmed(const std::string& s) {
  const char* space = " \t\r\n";
  const size_t first = s.find_first_not_of(space);
  // Text made of blanks alone has no first character to keep; without this return, substr would be
  // given npos as its start and throw.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Hands a network event to the main thread; the mediator may be gone by then.
// The handle is taken when the handler is made, on the main thread: a
// network thread never looks at the mediator itself.
template <class... Args>
auto OnMainThread(ls::Ref<PellanKorvAds> self, void (PellanKorvAds::*handler)(Args...)) {
  // The arguments are taken as auto, which means by value, and copied again into the queued task.
  // Handlers may take a const std::string&, but the network's own string need not live until the
  // main thread gets to the task.
  return [self, handler](auto... args) {
    // With no engine running there is no queue to post to, and the event is dropped.
    if (ls::Engine* engine = ls::Engine::Current())
      engine->mainThreadQueue().Post([self, handler, args...] {
        // The handle is looked up when the task runs, not when it is posted, because the mediator
        // can be destroyed between the two.
        if (PellanKorvAds* m = self.get()) (m->*handler)(args...);
      });
  };
}

template <class... Args>
auto OnMainThread(PellanKorvAds* mediator, void (PellanKorvAds::*handler)(Args...)) {
  // Turns the raw pointer into a handle here, so callers can pass this and the returned closure
  // still holds no bare pointer to the mediator.
  return OnMainThread(ls::Ref<PellanKorvAds>(mediator), handler);
}

// Network K's listener: every call is handed to the main thread.
class KorvListener final : public korv::Listener {
 public:
  // The four forwarders are built once, here. After that a call from the network only copies its
  // arguments and posts them, without touching the mediator.
  explicit KorvListener(PellanKorvAds* mediator)
      : ready_(OnMainThread(mediator, &PellanKorvAds::OnKorvAdsReady)),
        error_(OnMainThread(mediator, &PellanKorvAds::OnKorvAdsDidError)),
        start_(OnMainThread(mediator, &PellanKorvAds::OnKorvAdsDidStart)),
        finish_(OnMainThread(mediator, &PellanKorvAds::OnKorvAdsDidFinish)) {}
  void OnReady(const std::string& placement) override { ready_(placement); }
  void OnDidError(const std::string& message) override { error_(message); }
  void OnDidStart(const std::string& placement) override { start_(placement); }
  void OnDidFinish(const std::string& placement, korv::ShowResult result) override {
    finish_(placement, result);
  }

 private:
  // A closure type has no name that could be written out, so decltype takes it from the call that
  // makes it. The call is not evaluated, which is why nullptr will do for the mediator.
  decltype(OnMainThread(nullptr, &PellanKorvAds::OnKorvAdsReady)) ready_;
  decltype(OnMainThread(nullptr, &PellanKorvAds::OnKorvAdsDidError)) error_;
  decltype(OnMainThread(nullptr, &PellanKorvAds::OnKorvAdsDidStart)) start_;
  decltype(OnMainThread(nullptr, &PellanKorvAds::OnKorvAdsDidFinish)) finish_;
};

}  // namespace

// Messages sent this way are for testing and stay silent unless useToastTestMode is set. Text that
// a player must see in normal play has to go to ToastHelper directly, as KorvRewrdedVideo does
// when offline.
void PellanKorvAds::TestToast(const std::string& text, bool isLong) const {
  if (useToastTestMode) ToastHelper::ShowToast(text, isLong);
}

// Only NotReachable counts as offline; any other reachability value lets the caller go on.
bool PellanKorvAds::Offline() const {
  return ls::Application::internetReachability() == ls::Reachability::NotReachable;
}

// With useToastTestMode off this returns false even when there is no connection, so callers carry
// on and depend on their own loaded or ready tests. Entry points that must stop offline in every
// mode ask Offline() instead.
bool PellanKorvAds::StopWhenOfflineInTestMode() const {
  if (!Offline() || !useToastTestMode) return false;
  ToastHelper::ShowToast(kOfflineTest, true);
  return true;
}

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------
void PellanKorvAds::Awake() {
  // Cleared whatever value the field held before, so that the entry points treat network P as not
  // yet up until one of its adverts loads.
  isPellanInit = false;
  if (!instance) {
    instance = this;
    if (dontDestroyOnload) ls::Engine::Get().DontDestroyOnLoad(*object());
  } else {
    if (dontDestroyOnload) ls::Destroy(object());
    TestToast("Instance Destoryed on Start", false);
  }
  // The ids are checked in turn and the first empty one ends Awake, so one missing id is reported
  // at a time and neither network is started from here. OnEnable and Start do not repeat these
  // checks. The banner id is not among them.
  if (Pellan_App_Id.empty())
    return TestToast("<color=red> Kindly assign Pellan_App_Id </color>", true);
  if (Pellan_InterStitial_Id.empty())
    return TestToast("<color=red> Kindly assign Pellan_InterStitial_Id </color>", true);
  if (Pellan_RewardedVideo_Id.empty())
    return TestToast("<color=red> Kindly assign Pellan_RewardedVideo_Id </color>", true);
  if (KorvAdsId.empty()) return TestToast("Kindly assign korv ads IDS ", true);
  TestToast("Pellan and Korv ids placed publically", true);
  if (StopWhenOfflineInTestMode()) return;
  // Comes before the AtCreation starts below, so that network K already has the consent metadata
  // when Awake initializes it. The stored flag skips the call once consent has been recorded.
  if (AcceptGDPRPVCOnCreate && !IsAdsAccepted()) AcceptCCPA();
  if (pellanInitOn == InitPellanOn::None)
    TestToast("<color=red>Pellan not Inited due is Init Type None </color>", true);
  if (korvInitOn == InitKorvOn::None) {
    TestToast("<color=red>Korv Ads not Inited due is Init Type None </color>", true);
    if (pellanInitOn == InitPellanOn::None) {
      TestToast("<color=red>Ads are not Initized due to Init Type is None </color>", true);
      return;
    }
  }
  // Each start is an exact comparison with one value, and OnEnable and Start make the same
  // comparison with theirs. A network P set to None matches none of the three and is left to the
  // first entry point that finds isPellanInit false.
  if (pellanInitOn == InitPellanOn::AtCreation) InitializePellan();
  if (korvInitOn == InitKorvOn::AtCreation) InitializeKorv();
}

void PellanKorvAds::OnEnable() {
  if (StopWhenOfflineInTestMode()) return;
  if (pellanInitOn == InitPellanOn::AtActivation) InitializePellan();
  if (korvInitOn == InitKorvOn::AtActivation) InitializeKorv();
}

void PellanKorvAds::Start() {
  if (StopWhenOfflineInTestMode()) return;
  if (pellanInitOn == InitPellanOn::AtFirstUpdate) InitializePellan();
  if (korvInitOn == InitKorvOn::AtFirstUpdate) InitializeKorv();
  TestToast(std::string("Korv Init Called at :") + NameOf(int(korvInitOn)) + "\n" +
                "Pellan Init Called at :" + NameOf(int(pellanInitOn)),
            false);
  // The sequence is started by name, and the string has to match the operation registered in
  // Describe. It begins with a wait, so an Initialize made just above can still finish before any
  // retry.
  if (!korv::Advertisement::isInitialized()) StartSequence("KorvAdsReInitialization");
}

// Only network K's listener is taken off here. Handlers given to network P's application-wide
// rewarded video stay subscribed; once the mediator is gone, the handle test in OnMainThread turns
// their events into nothing.
void PellanKorvAds::OnDestroy() {
  isPellanInit = false;
  // A removed mediator leaves nothing behind for network K to call.
  if (korvListener_) korv::Advertisement::RemoveListener(korvListener_);
  // Comes after RemoveListener, which needs the pointer to know what to remove. An empty pointer
  // also means "not attached" to AttachKorvListener.
  korvListener_.reset();
  TestToast("All pellan functions are destroyed ", true);
}

ls::TimedSequence PellanKorvAds::KorvAdsReInitialization() {
  // The flag is set before the first wait and is not cleared again, so a second start on the same
  // mediator ends at once and two loops cannot both advance counter.
  if (reinitializationStarted_) co_return;
  reinitializationStarted_ = true;
  co_await ls::WaitRealSeconds(3.0);
  TestToast(std::string("Korv Ads re-initialization started. Initialized : ") +
                TrueFalse(korv::Advertisement::isInitialized()),
            false);
  for (;;) {
    // Ends on success or when counter has passed 5. From counter 0, Initialize is tried at 0, 1,
    // 2, 3, 4 and 5, six times with two seconds after each; the next pass sees 6 and gives up.
    // That is about 3 + 6 * 2 = 15 seconds in all. counter is a registered field, so a higher
    // starting value means fewer tries.
    if (korv::Advertisement::isInitialized() || counter > 5) {
      // Needed when network K came up without this mediator's help: no listener may be attached
      // yet, and finished videos would then go unheard.
      if (korv::Advertisement::isInitialized()) AttachKorvListener();
      TestToast(std::string("Korv Ads re-initialization ended. Initialized : ") +
                    TrueFalse(korv::Advertisement::isInitialized()),
                false);
      co_return;
    }
    TestToast(std::string("Korv Ads re-initializing. Initialized : ") +
                  TrueFalse(korv::Advertisement::isInitialized()),
              false);
    // Attached before Initialize so that no early result is missed. Later passes reach this line
    // again, where the guard in AttachKorvListener makes it do nothing.
    AttachKorvListener();
    korv::Advertisement::Initialize(KorvAdsId, useKorvAdsTestMode);
    co_await ls::WaitRealSeconds(2.0);
    ++counter;
  }
}

// The order matters: the network is initialized, then every handler is subscribed, and only then
// are adverts requested, so a quick load result finds its handler in place. isPellanInit is not
// set here; the two loaded handlers do that later, and the log line shows its value at this
// moment.
void PellanKorvAds::InitializePellan() {
  pellan::MobileAds::Initialize(Pellan_App_Id);
  rewardBasedVideo = pellan::RewardBasedVideoAd::Instance();
  rewardBasedVideo->OnAdLoaded += OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->OnAdFailedToLoad +=
      OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoFailedToLoad);
  rewardBasedVideo->OnAdOpening += OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoOpened);
  rewardBasedVideo->OnAdStarted +=
      OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoStarted);
  rewardBasedVideo->OnAdRewarded +=
      OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoRewarded);
  rewardBasedVideo->OnAdClosed += OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoClosed);
  rewardBasedVideo->OnAdLeavingApplication +=
      OnMainThread(this, &PellanKorvAds::HandleRewardBasedVideoLeftApplication);
  RequestPellanInterstitial();
  RequestPellanRewardBasedVideo();
  ls::Log::Write(std::string("isPellanInit :") + TrueFalse(isPellanInit));
}

void PellanKorvAds::InitializeKorv() {
  // On an unsupported platform nothing is attached or initialized, and callers go on to find no
  // placement ready.
  if (!korv::Advertisement::isSupported()) {
    TestToast("Korv Ads is not supported on the current runtime platform.", true);
    return;
  }
  // Done before the isInitialized test, so the mediator also hears results when another caller has
  // already brought network K up.
  AttachKorvListener();
  if (!korv::Advertisement::isInitialized()) {
    korv::Advertisement::Initialize(KorvAdsId, useKorvAdsTestMode);
    TestToast("Korv Ads :" + KorvAdsId + "initializing ...", false);
  } else {
    TestToast("Korv Ads is already initialized.", false);
  }
}

// However network K comes up (here, through the retry loop, or by another
// caller), the mediator hears its results once: a video watched to the end
// always pays.
void PellanKorvAds::AttachKorvListener() {
  // The pointer doubles as the "attached" flag. InitializeKorv and the retry sequence can both
  // come here any number of times, and a second listener would deliver every event twice.
  if (korvListener_) return;
  korvListener_ = std::make_shared<KorvListener>(this);
  korv::Advertisement::AddListener(korvListener_);
}

// Each request makes a new interstitial and replaces the one held before, so the handlers have to
// be subscribed again each time, and before LoadAd. The id is trimmed on the way in.
void PellanKorvAds::RequestPellanInterstitial() {
  interstitial = pellan::InterstitialAd::Create(Trimmed(Pellan_InterStitial_Id));
  interstitial->OnAdLoaded += OnMainThread(this, &PellanKorvAds::HandleOnInterstitialLoaded);
  interstitial->OnAdFailedToLoad +=
      OnMainThread(this, &PellanKorvAds::HandleOnInterstitialFailedToLoad);
  interstitial->OnAdOpening += OnMainThread(this, &PellanKorvAds::HandleOnInterstitialOpened);
  interstitial->OnAdClosed += OnMainThread(this, &PellanKorvAds::HandleOnInterstitialClosed);
  interstitial->OnAdLeavingApplication +=
      OnMainThread(this, &PellanKorvAds::HandleOnInterstitialLeftApplication);
  interstitial->LoadAd(pellan::AdRequest::Builder().Build());
}

void PellanKorvAds::RequestPellanRewardBasedVideo() {
  // Covers a request made before InitializePellan has run. Unlike the interstitial, this object is
  // shared and reused, so a new request is just another LoadAd; its handlers are subscribed in
  // InitializePellan, not here.
  if (!rewardBasedVideo) rewardBasedVideo = pellan::RewardBasedVideoAd::Instance();
  rewardBasedVideo->LoadAd(pellan::AdRequest::Builder().Build(), Trimmed(Pellan_RewardedVideo_Id));
}

// Builds a new banner view at the top of the screen and subscribes its handlers before loading.
// The id is passed as it stands, without trimming.
void PellanKorvAds::RequestBanner() {
  bannerView =
      pellan::BannerView::Create(Pellan_Banner_Id, pellan::AdSize::Banner, pellan::AdPosition::Top);
  bannerView->OnAdLoaded += OnMainThread(this, &PellanKorvAds::HandleOnAdLoaded);
  bannerView->OnAdFailedToLoad += OnMainThread(this, &PellanKorvAds::HandleOnAdFailedToLoad);
  bannerView->OnAdOpening += OnMainThread(this, &PellanKorvAds::HandleOnAdOpened);
  bannerView->OnAdClosed += OnMainThread(this, &PellanKorvAds::HandleOnAdClosed);
  bannerView->OnAdLeavingApplication +=
      OnMainThread(this, &PellanKorvAds::HandleOnAdLeavingApplication);
  bannerView->LoadAd(pellan::AdRequest::Builder().Build());
}

// ---------------------------------------------------------------------------
// Interstitial entries
// ---------------------------------------------------------------------------
void PellanKorvAds::CallPellan_Korv_Interstitial() {
  if (Offline()) return;
  if (!isPellanInit) InitializePellan();
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    TestToast("Pellan Interstitial ad Show.", false);
  } else {
    TestToast("Pellan Interstitial failed. Korv Called", false);
    KorvInterstitial();
    // Asks for a fresh interstitial so that a later call can find one loaded. The branch that
    // shows one does not need this, because HandleOnInterstitialClosed makes the next request.
    RequestPellanInterstitial();
  }
}

// The same pair in the other order. The fallback needs no request of its own:
// CallPellanInterstitial shows a loaded interstitial or asks for a new one.
void PellanKorvAds::CallKorv_Pellan_Interstitial() {
  if (Offline()) return;
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  if (!isPellanInit) InitializePellan();
  if (korv::Advertisement::IsReady()) {
    korv::Advertisement::Show();
    TestToast("Interstitial ad function is called", false);
  } else {
    TestToast("Pellan Interstitial failed. Korv Called", false);
    CallPellanInterstitial();
  }
}

void PellanKorvAds::CallPellanInterstitial() {
  if (Offline()) return;
  if (!isPellanInit) InitializePellan();
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else {
    RequestPellanInterstitial();
    TestToast("Pellan Interstitial  function is not ready", false);
  }
}

void PellanKorvAds::KorvInterstitial() {
  if (Offline()) return;
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  // Readiness is tested right before Show, since InitializeKorv may have returned with network K
  // still starting. In that case nothing is shown and the caller has to try again later.
  if (korv::Advertisement::IsReady()) {
    TestToast("Interstitial ad function is called", false);
    korv::Advertisement::Show();
  } else {
    TestToast("Interstitial ad function not ready", false);
  }
}

void PellanKorvAds::KorvInterstitial_Video() {
  if (Offline()) return;
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  // Readiness is asked for a placement, so IsReady and Show must be given the same name.
  if (korv::Advertisement::IsReady("video")) {
    TestToast("video Interstitial ad function is called", false);
    korv::Advertisement::Show("video");
  } else {
    TestToast("video Interstitial ad function not ready", false);
  }
}

// ---------------------------------------------------------------------------
// Rewarded entries
// ---------------------------------------------------------------------------
void PellanKorvAds::CallPellan_Korv_RewardeVideo(bool ReviveReward, bool doubleCoinReward) {
  // The marks are stored before any test or Show, because the reward arrives in a later event that
  // carries neither flag. Every rewarded entry overwrites them, so the latest call wins: a call
  // with doubleCoinReward false cancels a doubling still waiting from an earlier one.
  watchVideoDoubleCoin = doubleCoinReward;
  watchVideoRevive = ReviveReward;
  if (StopWhenOfflineInTestMode()) return;
  if (!isPellanInit) InitializePellan();
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
    TestToast("Pellan Rewarded Video Called", false);
  } else if (korv::Advertisement::IsReady("rewardedVideo")) {
    TestToast("Pellan Rewarded Video failed. Korv Rewarded Video Called", false);
    KorvRewrdedVideo(ReviveReward, doubleCoinReward);
    // Network P had nothing loaded, so a video is requested for next time. When its own video is
    // shown, HandleRewardBasedVideoClosed makes that request instead.
    RequestPellanRewardBasedVideo();
  } else {
    RequestPellanRewardBasedVideo();
    TestToast("Video Not Available. Try again", true);
  }
}

void PellanKorvAds::CallKorv_Pellan_RewardeVideo(bool ReviveReward, bool doubleCoinReward) {
  watchVideoDoubleCoin = doubleCoinReward;
  watchVideoRevive = ReviveReward;
  if (StopWhenOfflineInTestMode()) return;
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  if (!isPellanInit) InitializePellan();
  if (korv::Advertisement::IsReady("rewardedVideo")) {
    korv::Advertisement::Show("rewardedVideo");
    TestToast("Korv RewardedVideo called", false);
  } else if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    TestToast("Korv RewardedVideo failed. Pellan Rewarded Called", false);
    // Both flags are passed on because the called method stores them again; passing anything else
    // would change what this video pays.
    CallPellanRewardedVideo(ReviveReward, doubleCoinReward);
  } else {
    RequestPellanRewardBasedVideo();
    TestToast("Video Not Available. Try again", true);
  }
}

void PellanKorvAds::CallPellanRewardedVideo(bool ReviveReward, bool doubleCoinReward) {
  watchVideoDoubleCoin = doubleCoinReward;
  watchVideoRevive = ReviveReward;
  if (StopWhenOfflineInTestMode()) return;
  if (!isPellanInit) InitializePellan();
  // Shows a video only if one is loaded; otherwise it requests one and returns. The request does
  // not lead to a show when it completes, so the caller has to ask again.
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
  } else {
    TestToast("Pellan RewardedVideo  function is not ready. Requesting", false);
    RequestPellanRewardBasedVideo();
  }
}

void PellanKorvAds::KorvRewrdedVideo(bool ReviveReward, bool doubleCoinReward) {
  watchVideoDoubleCoin = doubleCoinReward;
  watchVideoRevive = ReviveReward;
  // Unlike the other rewarded entries, this one stops offline in every mode and tells the player
  // directly, not just in test mode.
  if (Offline()) {
    ToastHelper::ShowToast("Please Connect to Internet", true);
    return;
  }
  if (!korv::Advertisement::isInitialized()) InitializeKorv();
  if (korv::Advertisement::IsReady("rewardedVideo")) {
    TestToast("RewardedVideo ad function is called", false);
    korv::Advertisement::Show("rewardedVideo");
  } else {
    TestToast("RewardedVideo  function is not ready", false);
  }
}

// ---------------------------------------------------------------------------
// Banners, queries, consent
// ---------------------------------------------------------------------------
void PellanKorvAds::Call_Banner() {
  if (isBannerLoaded) {
    RequestBanner();
    return;
  }
  korv::Advertisement::Banner::SetPosition(korv::BannerPosition::TopCenter);
  korv::Advertisement::Banner::Show(korvBanner);
  korv::Advertisement::Banner::SetPosition(korv::BannerPosition::TopCenter);
}

void PellanKorvAds::CallPellanBanner() {
  RequestBanner();
}

void PellanKorvAds::KorvBanner() {
  if (korv::Advertisement::Banner::isLoaded()) korv::Advertisement::Banner::Show(korvBanner);
}

// Either network's banner may be on screen, so both are dealt with. Network P's view is destroyed
// and needs a new RequestBanner to come back, while network K's is only hidden.
void PellanKorvAds::HideBanner() {
  if (bannerView) bannerView->Destroy();
  korv::Advertisement::Banner::Hide(false);
}

void PellanKorvAds::HideRectangle() {
  if (bannerViewRect) bannerViewRect->Destroy();
}

void PellanKorvAds::CallDestroyPellanInterstitial() {
  if (interstitial) interstitial->Destroy();
}

// Starts and requests nothing, so a false answer does not bring a video any closer. When offline
// in test mode the query also shows the offline message.
bool PellanKorvAds::IsPellanRewardedAvailable() {
  if (StopWhenOfflineInTestMode()) return false;
  return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

bool PellanKorvAds::IsKorvRewardedAvailable() {
  if (StopWhenOfflineInTestMode()) return false;
  // Answers false while network K is still down, before any placement is asked about. Unlike the
  // entry points, a query does not initialize it.
  if (!korv::Advertisement::isInitialized()) return false;
  return korv::Advertisement::IsReady("rewardedVideo");
}

// Sends the "gdpr" consent and then, through AcceptCCPA, the "privacy" one; AcceptCCPA alone sends
// only the second. Both store the same flag, so IsAdsAccepted cannot tell which of them was
// called.
void PellanKorvAds::AcceptGDPR() {
  korv::MetaData gdpr("gdpr");
  gdpr.Set("consent", "true");
  korv::Advertisement::SetMetaData(gdpr);
  PrefStore::SetInt(keys::kAdsAccept, 1);
  AcceptCCPA();
}

void PellanKorvAds::AcceptCCPA() {
  korv::MetaData privacy("privacy");
  privacy.Set("consent", "true");
  korv::Advertisement::SetMetaData(privacy);
  PrefStore::SetInt(keys::kAdsAccept, 1);
}

bool PellanKorvAds::IsAdsAccepted() {
  // A flag that was never stored reads as 0, which counts as not accepted.
  return PrefStore::GetInt(keys::kAdsAccept, 0) > 0;
}

bool PellanKorvAds::IsInternetAvailabel() {
  return !Offline();
}

void PellanKorvAds::LoadScene(std::string sceneName) {
  ls::Engine::Get().LoadScene(sceneName);
}

// ---------------------------------------------------------------------------
// Rewards
// ---------------------------------------------------------------------------

void PellanKorvAds::RewardedVideoSuccess() {
  // The steps are independent, so one video can pay several marks. Each mark is cleared when it is
  // paid, so a second success event without new marks grants nothing.
  if (watchVideoDoubleCoin) {
    watchVideoDoubleCoin = false;
    // Doubles the whole stored total, 300 becoming 600, while the loaded mission's own coins are
    // doubled separately below.
    PrefStore::SetInt(keys::kTotalCash, 2 * PrefStore::GetInt(keys::kTotalCash));
    // A mission that is not running has nothing to credit; the rest of the
    // reward still happens.
    const bool night = PrefStore::GetInt(keys::kMissionMode) == progression::kNight;
    if (MissionController* mission = MissionController::Loaded(night ? Kind::Night : Kind::Day))
      mission->DoubleCoins();
    TestToast("Reward successfully added of DoubleCoin ", true);
  }
  // The revive mode picks the mission: 3 revives the night mission, 1 or 2 the day mission. It
  // goes back to 0 even when that mission is not loaded, so the mark does not carry over to a
  // later video.
  if (PrefStore::GetInt(keys::kReviveAdMode) == 3) {
    watchVideoRevive = false;
    if (MissionController* mission = MissionController::Loaded(Kind::Night)) mission->Revive();
    PrefStore::SetInt(keys::kReviveAdMode, 0);
    TestToast(kRevived, true);
  }
  // Read again instead of reusing the first value: after a night revive it is now 0, which keeps
  // the day branch from running for the same video.
  const int revive = PrefStore::GetInt(keys::kReviveAdMode);
  if (revive == 1 || revive == 2) {
    watchVideoRevive = false;
    if (MissionController* mission = MissionController::Loaded(Kind::Day)) mission->Revive();
    PrefStore::SetInt(keys::kReviveAdMode, 0);
    TestToast(kRevived, true);
  }
  // The mark is cleared and 500 is added to the stored cash, so 1200 becomes 1700. Any value other
  // than 1 pays nothing.
  if (PrefStore::GetInt(keys::kAdCash) == 1) {
    PrefStore::SetInt(keys::kAdCash, 0);
    progression::AddToKey(keys::kCash, 500);
    TestToast("Reward added successfully of Watch video of 500 ", true);
  }
}

// The network's amount and type are only logged. What the player gets is decided by the marks, as
// in HandleRewardBasedVideoRewarded.
void PellanKorvAds::HandleUserEarnedReward(const pellan::Reward& reward) {
  ls::Log::Write("HandleRewardedAdRewarded event received for " + ls::FormatFloat(reward.Amount) +
                 " " + reward.Type);
  RewardedVideoSuccess();
}

// ---------------------------------------------------------------------------
// Network handlers
// ---------------------------------------------------------------------------
void PellanKorvAds::HandleOnInterstitialLoaded() {
  // A loaded advert is what shows that network P is up. From here on the entry points no longer
  // call InitializePellan; HandleRewardBasedVideoLoaded sets the same flag, so whichever loads
  // first counts.
  isPellanInit = true;
  TestToast("InterstitialLoaded from call back Init :True", true);
}
void PellanKorvAds::HandleOnInterstitialFailedToLoad(const std::string&) {
  TestToast("RequestPellanInterstitial is called from FailedToLoad call back ", true);
}
void PellanKorvAds::HandleOnInterstitialOpened() {
  TestToast("HandleOnInterstitialOpened is called from call back ", true);
}
void PellanKorvAds::HandleOnInterstitialClosed() {
  // An interstitial that has been shown is used up, so the next one is requested as soon as it
  // closes.
  RequestPellanInterstitial();
  TestToast("RequestPellanInterstitial is called from Closed call back ", true);
}
void PellanKorvAds::HandleOnInterstitialLeftApplication() {}

void PellanKorvAds::HandleRewardBasedVideoLoaded() {
  isPellanInit = true;
  TestToast("HandleRewardBasedVideoLoaded event received", false);
}
// Reports the failure and does not retry at once. The next request comes from an entry point that
// finds no video loaded.
void PellanKorvAds::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  TestToast("HandleRewardBasedVideoFailedToLoad event received with message: " + message, false);
}
void PellanKorvAds::HandleRewardBasedVideoOpened() {
  TestToast("HandleRewardBasedVideoOpened event received", false);
}
void PellanKorvAds::HandleRewardBasedVideoStarted() {
  TestToast("HandleRewardBasedVideoStarted event received", false);
}
void PellanKorvAds::HandleRewardBasedVideoRewarded(const pellan::Reward&) {
  RewardedVideoSuccess();
}
void PellanKorvAds::HandleRewardBasedVideoClosed() {
  // Loads the next video while the player is back in the game, so that a later entry point can
  // show it without waiting.
  RequestPellanRewardBasedVideo();
  TestToast("RequestPellanRewardBasedVideo is called from Closed call back ", true);
}
void PellanKorvAds::HandleRewardBasedVideoLeftApplication() {
  TestToast("HandleRewardBasedVideoLeftApplication event received", false);
}

void PellanKorvAds::HandleOnAdLoaded() {
  ls::Log::Write("HandleAdLoaded event received");
  isBannerLoaded = true;
}
void PellanKorvAds::HandleOnAdFailedToLoad(const std::string& message) {
  ls::Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}
void PellanKorvAds::HandleOnAdOpened() {
  ls::Log::Write("HandleAdOpened event received");
}
void PellanKorvAds::HandleOnAdClosed() {
  ls::Log::Write("HandleAdClosed event received");
}
void PellanKorvAds::HandleOnAdLeavingApplication() {
  ls::Log::Write("HandleAdLeavingApplication event received");
}

void PellanKorvAds::OnKorvAdsReady(const std::string&) {
  TestToast("Korv ad s ready ", false);
}
void PellanKorvAds::OnKorvAdsDidError(const std::string&) {
  TestToast("Korv ads got error", false);
}
void PellanKorvAds::OnKorvAdsDidStart(const std::string&) {
  TestToast("Korv ads get started", false);
}
void PellanKorvAds::OnKorvAdsDidFinish(const std::string&, korv::ShowResult showResult) {
  // Only a finished video pays. Skipped and Failed leave the marks as they were, to be overwritten
  // or paid later.
  switch (showResult) {
    case korv::ShowResult::Finished:
      RewardedVideoSuccess();
      break;
    case korv::ShowResult::Skipped:
      TestToast("You Skipped Video. Reward is not given to you", false);
      break;
    case korv::ShowResult::Failed:
      TestToast("OnKorvAdsDidFinish rewardedVideo ad is called", false);
      break;
  }
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------
void PellanKorvAds::Describe(ls::ClassBuilder<PellanKorvAds>& c) {
  using M = PellanKorvAds;
  // These strings are the names by which fields and operations are reached from outside the class,
  // so renaming a member does not rename its entry. Start depends on "KorvAdsReInitialization"
  // below. The advert objects and the network event handlers are left out.
  c.classWide("instance", &M::instance)("korvInitOn", &M::korvInitOn)(
       "pellanInitOn", &M::pellanInitOn)("dontDestroyOnload", &M::dontDestroyOnload)(
       "AcceptGDPRPVCOnCreate", &M::AcceptGDPRPVCOnCreate)("Pellan_App_Id", &M::Pellan_App_Id)(
       "Pellan_Banner_Id", &M::Pellan_Banner_Id)("Pellan_InterStitial_Id",
                                                 &M::Pellan_InterStitial_Id)(
       "Pellan_RewardedVideo_Id", &M::Pellan_RewardedVideo_Id)("isPellanInit", &M::isPellanInit)(
       "isBannerLoaded", &M::isBannerLoaded)("KorvAdsId", &M::KorvAdsId)(
       "korvBanner", &M::korvBanner)("useKorvAdsTestMode", &M::useKorvAdsTestMode)(
       "useToastTestMode", &M::useToastTestMode)("watchVideoRevive", &M::watchVideoRevive)(
       "watchVideoDoubleCoin", &M::watchVideoDoubleCoin)("counter", &M::counter)
      .op("CallPellan_Korv_Interstitial", &M::CallPellan_Korv_Interstitial)
      .op("CallKorv_Pellan_Interstitial", &M::CallKorv_Pellan_Interstitial)
      .op("CallPellanInterstitial", &M::CallPellanInterstitial)
      .op("KorvInterstitial", &M::KorvInterstitial)
      .op("KorvInterstitial_Video", &M::KorvInterstitial_Video)
      .op("CallPellan_Korv_RewardeVideo", &M::CallPellan_Korv_RewardeVideo)
      .op("CallKorv_Pellan_RewardeVideo", &M::CallKorv_Pellan_RewardeVideo)
      .op("CallPellanRewardedVideo", &M::CallPellanRewardedVideo)
      .op("KorvRewrdedVideo", &M::KorvRewrdedVideo)
      .op("Call_Banner", &M::Call_Banner)
      .op("CallPellanBanner", &M::CallPellanBanner)
      .op("KorvBanner", &M::KorvBanner)
      .op("HideBanner", &M::HideBanner)
      .op("HideRectangle", &M::HideRectangle)
      .op("CallDestroyPellanInterstitial", &M::CallDestroyPellanInterstitial)
      .op("IsPellanRewardedAvailable", &M::IsPellanRewardedAvailable)
      .op("IsKorvRewardedAvailable", &M::IsKorvRewardedAvailable)
      .op("AcceptGDPR", &M::AcceptGDPR)
      .op("AcceptCCPA", &M::AcceptCCPA)
      .op("IsAdsAccepted", &M::IsAdsAccepted)
      .op("IsInternetAvailabel", &M::IsInternetAvailabel)
      .op("LoadScene", &M::LoadScene)
      .op("InitializePellan", &M::InitializePellan)
      .op("InitializeKorv", &M::InitializeKorv)
      .op("KorvAdsReInitialization", &M::KorvAdsReInitialization)
      .op("RequestPellanInterstitial", &M::RequestPellanInterstitial)
      .op("RequestPellanRewardBasedVideo", &M::RequestPellanRewardBasedVideo)
      .op("RequestBanner", &M::RequestBanner)
      .op("RewardedVideoSuccess", &M::RewardedVideoSuccess);
}
LS_REGISTER_CLASS(PellanKorvAds);
