#pragma once
// Network K's shell, for a scene that carries it instead of the mediator: its
// start-up checks, the consent flag and the player's messages. It neither
// starts network K nor shows an advert; the listener-named operations are
// ordinary operations that nothing calls on their own.
#include <string>

#include "engine/Behaviour.h"

enum class InitializeKorvOn { None = 0, AtCreation = 1, AtFirstUpdate = 2, AtActivation = 3 };

class KorvAds : public ls::Behaviour {
 public:
  InitializeKorvOn korvInitizeAt = InitializeKorvOn::AtFirstUpdate;  // reported only
  static inline ls::Ref<KorvAds> instance;
  bool dontDestroyOnload = false;
  bool AcceptGDPRPVCOnCreate = false;
  std::string KorvAdsId;  // only checked for being empty
  bool useKorvAdsTestMode = false;
  bool useToastTestMode = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void InitializeKorv();
  void KorvRewrdedVideo();
  void KorvInterstitial();
  void KorvInterstitial_Video();
  void OnKorvAdsReady(std::string placementId);
  void OnKorvAdsDidError(std::string message);
  void OnKorvAdsDidStart(std::string placementId);
  void AcceptGDPR();
  void AcceptCCPA();
  bool IsAdsAccepted();
  bool IsInternetAvailabel();
  void LoadScene(std::string sceneName);

  static void Describe(ls::ClassBuilder<KorvAds>& c);

 private:
  void TestToast(const std::string& text, bool isLong) const;
};
