/*
 * Deals with advert consent and status messages. Awake registers the instance, stores consent when
 * it is configured to, and reports a missing id or connection; OnEnable and Start repeat the
 * connection check. The On... callbacks turn network events into toasts. Consent is a single
 * stored number, written by the two Accept operations and read by IsAdsAccepted.
 */
#include "game/ads/KorvAds.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/ads/ToastHelper.h"
#include "game/profile/ProfileKeys.h"

LS_ENUM_NAMES(InitializeKorvOn, {"None", 0}, {"AtCreation", 1}, {"AtFirstUpdate", 2},
              {"AtActivation", 3});

using ls::PrefStore;

namespace {

constexpr char kOffline[] = "Internet not Available. Please Connect to Internet";

bool Offline() {
  return ls::Application::internetReachability() == ls::Reachability::NotReachable;
}

const char* NameOf(InitializeKorvOn at) {
  switch (at) {
    case InitializeKorvOn::None:
      return "None";
    case InitializeKorvOn::AtCreation:
      return "AtCreation";
    case InitializeKorvOn::AtFirstUpdate:
      return "AtFirstUpdate";
    case InitializeKorvOn::AtActivation:
      return "AtActivation";
  }
  // Reached only by a value outside the four enumerators.
  return "";
}

}  // namespace

// Messages for testers go through this method and need useToastTestMode; the offline notices call
// ToastHelper directly and so appear in either mode.
void KorvAds::TestToast(const std::string& text, bool isLong) const {
  if (useToastTestMode) ToastHelper::DisplayToast(text, isLong);
}

void KorvAds::Awake() {
  // The first object to wake becomes the instance. A later one is removed only if its own
  // dontDestroyOnload is set; otherwise it stays, unregistered.
  if (!instance) {
    instance = this;
    if (dontDestroyOnload) ls::Engine::Get().DontDestroyOnLoad(*object());
  } else if (dontDestroyOnload) {
    ls::Destroy(object());
  }
  // Without an id Awake ends here, so neither the automatic consent nor the connection check takes
  // place.
  if (KorvAdsId.empty()) return TestToast("Kindly assign korv ads IDS ", true);
  // Comes before the connection check, so consent is stored offline too, and is written only when
  // not already given.
  if (AcceptGDPRPVCOnCreate && !IsAdsAccepted()) AcceptCCPA();
  if (Offline()) return ToastHelper::DisplayToast(kOffline, true);
  if (korvInitizeAt == InitializeKorvOn::None)
    TestToast("<color=red>Ads are not Initized due to Init Type is None </color>", true);
}

void KorvAds::OnEnable() {
  // Runs at each enabling, so the notice is repeated whenever the object is switched on without a
  // connection.
  if (Offline()) ToastHelper::DisplayToast(kOffline, true);
}

void KorvAds::Start() {
  if (Offline()) return ToastHelper::DisplayToast(kOffline, true);
  // For AtCreation the text ends in "at :AtCreation".
  TestToast(std::string("Pellan Init Called at :") + NameOf(korvInitizeAt), false);
}

void KorvAds::InitializeKorv() {}
void KorvAds::KorvInterstitial() {}
void KorvAds::KorvInterstitial_Video() {}

void KorvAds::KorvRewrdedVideo() {
  if (Offline()) ToastHelper::DisplayToast("Please Connect to Internet", false);
}

// The string argument is ignored, as in the two callbacks below.
void KorvAds::OnKorvAdsReady(std::string) {
  TestToast("Korv ad s ready", false);
}
void KorvAds::OnKorvAdsDidError(std::string) {
  TestToast("Korv ads got error", false);
}
void KorvAds::OnKorvAdsDidStart(std::string) {
  TestToast("Korv ads get started", false);
}

// Both Accept operations write the same key, so accepting either one counts as consent to both.
void KorvAds::AcceptGDPR() {
  PrefStore::SetInt(keys::kAdsAccept, 1);
  AcceptCCPA();
}

void KorvAds::AcceptCCPA() {
  PrefStore::SetInt(keys::kAdsAccept, 1);
}

bool KorvAds::IsAdsAccepted() {
  // A profile with nothing stored reads as 0, which means not accepted.
  return PrefStore::GetInt(keys::kAdsAccept, 0) > 0;
}

bool KorvAds::IsInternetAvailabel() {
  return !Offline();
}

void KorvAds::LoadScene(std::string sceneName) {
  ls::Engine::Get().LoadScene(sceneName);
}

void KorvAds::Describe(ls::ClassBuilder<KorvAds>& c) {
  using K = KorvAds;
  // Operations are registered under these strings, so renaming a method leaves its registered name
  // as it is unless the string changes too.
  c("korvInitizeAt", &K::korvInitizeAt)
      .classWide("instance", &K::instance)("dontDestroyOnload", &K::dontDestroyOnload)(
          "AcceptGDPRPVCOnCreate", &K::AcceptGDPRPVCOnCreate)("KorvAdsId", &K::KorvAdsId)(
          "useKorvAdsTestMode", &K::useKorvAdsTestMode)("useToastTestMode", &K::useToastTestMode)
      .op("InitializeKorv", &K::InitializeKorv)
      .op("KorvRewrdedVideo", &K::KorvRewrdedVideo)
      .op("KorvInterstitial", &K::KorvInterstitial)
      .op("KorvInterstitial_Video", &K::KorvInterstitial_Video)
      .op("OnKorvAdsReady", &K::OnKorvAdsReady)
      .op("OnKorvAdsDidError", &K::OnKorvAdsDidError)
      .op("OnKorvAdsDidStart", &K::OnKorvAdsDidStart)
      .op("AcceptGDPR", &K::AcceptGDPR)
      .op("AcceptCCPA", &K::AcceptCCPA)
      .op("IsAdsAccepted", &K::IsAdsAccepted)
      .op("IsInternetAvailabel", &K::IsInternetAvailabel)
      .op("LoadScene", &K::LoadScene);
}
LS_REGISTER_CLASS(KorvAds);
