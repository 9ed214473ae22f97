#pragma once
// The sniper shop. The player looks through the rifle catalogue, buys rifles,
// raises their five upgrade tracks one level at a time, buys and switches
// their silencers, exchanges medals for cash and watches a video for cash,
// then goes into the mission of the chosen mode. Everything bought is kept in
// the profile under "Gun" + the rifle's catalogue index; an owned rifle
// becomes the current gun the moment it is selected.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "game/armory/GunStats.h"

class GunSelection : public ls::Behaviour {
 public:
  bool AssignAllGuns = false;             // opening marks every rifle as owned
  std::vector<ls::Ref<ls::Image>> _bars;  // 0 damage, 1 range, 2 stability, 3 magazines, 4 scope
  std::vector<GunStats> _gunStats;        // the catalogue, by catalogue index
  std::vector<ls::Ref<ls::SceneObject>> LockImages;    // per rifle, shown while not owned
  std::vector<ls::Ref<ls::SceneObject>> HighLighters;  // per rifle, the selection mark
  ls::Ref<ls::SceneObject> BuyBtn;
  ls::Ref<ls::SceneObject> Loading;
  ls::Ref<ls::SceneObject> Upgrade;  // upgrade controls, for an owned rifle only
  ls::Ref<ls::SceneObject> noCashPanel;
  ls::Ref<ls::SceneObject> FullUpGraded;
  ls::Ref<ls::SceneObject> MedalDialog;
  ls::Ref<ls::Label> CashText;
  ls::Ref<ls::Label> PriceText;  // its parent is the price panel
  ls::Ref<ls::Label> GunNameText;
  ls::Ref<ls::Label> NoMedals;
  ls::Ref<ls::Label> MedalsCount;
  ls::Ref<ls::Label> MedalsCount1;
  ls::Ref<ls::Label> CashAdded;
  int GunNumber = 0;  // the selected rifle
  int DamageLevel = 0;
  int RangeLevel = 0;
  int StabilityLevel = 0;
  int MagazinesLevel = 0;
  int ScopeLevel = 0;
  ls::Ref<ls::Label> DamageText;  // next-level prices
  ls::Ref<ls::Label> RangeText;
  ls::Ref<ls::Label> StabilityText;
  ls::Ref<ls::Label> MagazinesText;
  ls::Ref<ls::Label> ScopeText;
  ls::Ref<ls::Label> EnableSilencer;   // silencer "on"
  ls::Ref<ls::Label> DisAbleSilnecer;  // silencer "off"
  ls::Ref<ls::Label> _DamageLevel;     // "Level N" of each track
  ls::Ref<ls::Label> _RangeLevel;
  ls::Ref<ls::Label> _StabilityLevel;
  ls::Ref<ls::Label> _MagazinesLevel;
  ls::Ref<ls::Label> _ScopeLevel;
  std::vector<ls::Ref<ls::SceneObject>> RecommendedTexts;  // entries 1 to 4 are used
  std::vector<ls::Ref<ls::SceneObject>> RecomendedGuns;
  std::string siblingGamePage;  // the store page VantorAdLink opens

  // Opening: owned flags, balances, rifle 0 selected, the recommendation.
  void Start() override;
  // The cash read-out follows the profile.
  void Update() override;

  // Catalogue and display.
  void SelectGun(int gunNum);
  void UpdatePrices();
  void GunSpecs();
  void WaitForActiveGun();

  // Navigation and adverts.
  void GoToLevelSelection();
  void StartGame();
  void GoToGameplay();
  void ShowAd();
  void VantorAdLink();

  // Purchases.
  void BuyGun();
  void UpgradeGun(int spec);
  void SilencePurchase();
  void MedalsToCash();
  void RewardVideo();
  void UpdateAfterPurchase();
  void Wait();
  void WaitSome();
  void WaitForCashAdded();

  static void Describe(ls::ClassBuilder<GunSelection>& c);

 private:
  bool Owned(int rifle) const;
  // The selected rifle's level field of a track, or null for another spec.
  int* LevelField(int spec);
  ls::Label* LevelLabel(int spec) const;
  ls::Label* PriceLabel(int spec) const;
  void ShowCash();
  void ShowMedals();
  void ShowPricePanel(bool on);
  void Recommend();
};
