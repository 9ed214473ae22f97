#pragma once
// The inventory screen. It shows nine items one at a time — the starting
// sniper (always owned), seven guns bought with cash and the grenade — with
// a lock on each item not owned, the equipped gun's picture, the cash and the
// player's health. The player steps through the items, buys and equips them,
// buys the five one-time upgrades and the silencer of each of the first five
// items, buys health, and leaves for the main menu or, past a scope offer,
// for the level selection. Ownership lives in the profile under string keys
// named after the items; the "Sniper…" keys hold the upgrades.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

class Inventory : public ls::Behaviour {
 public:
  using Objects = std::vector<ls::Ref<ls::SceneObject>>;

  Objects Weapons;           // one display object per item 0–8
  Objects DetailsOfWeapons;  // one details panel per item 0–8
  ls::Ref<ls::SceneObject> AllGuns;
  ls::Ref<ls::SceneObject> Loading;
  ls::Ref<ls::SceneObject> HealthDialogue;
  ls::Ref<ls::SceneObject> GunEquiped;
  ls::Ref<ls::SceneObject> ScopePurchaserDialog;
  ls::Ref<ls::SceneObject> BuyBtn;
  ls::Ref<ls::SceneObject> SelectBtn;
  ls::Ref<ls::SceneObject> NoCoins;
  ls::Ref<ls::SceneObject> PriceObj;
  ls::Ref<ls::SceneObject> PopupObj;
  ls::Ref<ls::SceneObject> EquippedWeapons;
  ls::Ref<ls::SceneObject> InventoryWeapons;
  ls::Ref<ls::Label> PriceTxt;
  ls::Ref<ls::Label> Cash;
  ls::Ref<ls::Label> Popup;
  ls::Ref<ls::Label> HealthTxt;
  ls::Ref<ls::Image> SelectedGun;
  ls::Ref<ls::Image> GrenadeImage;
  ls::Ref<ls::Image> EquipedButton;
  ls::Ref<ls::Image> InventoryButton;
  std::string DoubleGun = "DoubleGun";  // pictures of items 1–7
  std::string QK = "QK";
  std::string shotgun = "shotgun";
  std::string Scar = "Scar";
  std::string SMG3 = "SMG3";
  std::string Carbine = "Carbine";
  std::string HMG64 = "HMG64";
  Objects Lock;  // lock markers of items 1–8
  ls::Ref<ls::Slider> HealthBar;
  int QK_Price = 0;
  int DoubleGun_Price = 0;
  int Shotgun_Price = 0;
  int Scar_price = 0;
  int SMG3_price = 0;
  int Carbine_price = 0;
  int HMG64_price = 0;
  int Grenade_Price = 0;
  int Price = 0;                      // price of the locked item last put on show
  static inline int gunno = 0;        // item on show, kept across visits during a run
  std::string Equipted = "Equipted";  // looks of the two tab buttons
  std::string InventorySel = "InventorySel";
  std::string NoEquipted = "NoEquipted";
  std::string NoInventorySel = "NoInventorySel";
  std::vector<ls::Ref<ls::Button>> UpGradeButtons;  // items 0–4
  Objects WeaponsUpgradeScrollers;                  // upgrade lists of items 0–4
  std::vector<int> PricesOfSilenceShots;
  Objects SilenceInnerImages;
  Objects EnableDisable;               // child 0 the "on" indicator, child 1 the "off" one
  static inline bool Silence = false;  // decides the next flip of any silencer switch
  std::vector<int> PricesOfScopes;
  Objects InnerImageOfScopes;
  Objects PurchasedScopes;
  std::vector<int> pricesOfRanges;
  Objects InnerImagesOfRange;
  Objects PurchasedRanges;
  std::vector<int> pricesOfStability;
  Objects InnerImagesOfStability;
  Objects PurchasedStability;
  std::vector<int> pricesOfMagazines;
  Objects InnerImagesOfMagazines;
  Objects PurchasedMagazines;
  std::vector<int> pricesOfDamage;
  Objects InnerImagesOfDamage;
  Objects PurchasedDamage;

  // Opening: tab looks, the grenade, time, health, pictures, silencer switches.
  void Start() override;
  // The cash read-out follows the profile.
  void Update() override;

  // Browsing and equipping.
  void ShowInVentory();
  void ShowEquiped();
  void GunActive(int Number);
  void WaitForActiveGun();
  void NextGunSelection();
  void PreGunSelection();
  void SelectGunFun();
  void ClickForUpgrade(int GunValue);

  // Leaving.
  void Back();
  void Play();
  void YesForScope();
  void NoForScope();

  // Purchases.
  void SilenecerActivate(int GunValue);
  void ScopeActive(int GunValue);
  void RangeActive(int GunValue);
  void Stability(int GunValue);
  void Magazines(int GunValue);
  void Damage(int GunValue);
  void Buy();
  void HealthAdd();
  void IncreaseHealth();
  void NoHealth();

  // Developer actions: erase the whole profile; a large balance.
  void Clear();
  void Set();

  ls::TimedSequence Wait();
  ls::TimedSequence Deactive();

  static void Describe(ls::ClassBuilder<Inventory>& c);

 private:
  int ItemPrice(int item) const;
  const std::string* ItemSprite(int item) const;
  // What the screen shows for item gunno 1–8 while browsing.
  void ShowBrowsedItem();
  void PutLockedOnShow(int item);
  void ShowUpgradeButton(int item);
  void ShowHealth();
  void ShowPopup(const std::string& message);
  void RefuseForCash();
  void EquipPicture(int item);
  // A one-time upgrade of item v bought with the prices and markers of its kind.
  void OneTimeUpgrade(int v, int kind, const std::vector<int>& prices, const Objects& bought,
                      const Objects& not_bought);
};
