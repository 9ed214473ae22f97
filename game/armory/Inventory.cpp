/*
 * Runs the screen where items 0 to 8 are browsed, equipped and bought, and where items 0 to 4
 * receive upgrades. The browsing methods set gunno, and for a locked item PutLockedOnShow also
 * sets Price; Buy relies on both, so browsing has to come before it. Cash, ownership, upgrades and
 * health are read from the profile at each action, and Start rebuilds the pictures from there.
 * Notices are closed by the timed sequences Wait and Deactive, started by name. gunno and Silence
 * belong to the class rather than to one screen object, so they carry over between visits until a
 * restart resets them.
 */
#include "game/armory/Inventory.h"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Scenes.h"

using ls::PrefStore;

namespace {

// The last item number. The grenade has its own ownership key and is not a gun that can become the
// current one.
constexpr int kGrenadeItem = 8;
constexpr int kUpgradeableItems = 5;  // items 0–4 have upgrades and silencers
// One purchase pays kHealthPrice for kHealthStep points. A profile that starts at 40 reaches 100
// after three of them, for 15000 cash.
constexpr int kHealthPrice = 5000;
constexpr int kHealthStep = 20;
constexpr int kDefaultHealth = 40;
constexpr int kFullHealth = 100;
constexpr int kScopeOfferPrice = 100;
constexpr char kNotEnoughCash[] = "Not Enough Cash";

// The popup of a bought item, by item 1–8.
constexpr const char* kUnlockedMessage[9] = {"",
                                             "DoubleGun Unlocked",
                                             "QK Unlocked",
                                             "ShotGun Unlocked",
                                             "Scar Machine Gun Unlocked",
                                             "SMG3 Gun Unlocked",
                                             "Carbine Machine Gun Unlocked",
                                             "HMG64 Machine Gun Unlocked",
                                             "Item Unlocked"};

void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}
// An index outside the list is ignored, so a list may be shorter than the range of items.
void ShowAt(const Inventory::Objects& objects, int i, bool on) {
  if (i >= 0 && size_t(i) < objects.size()) Show(objects[size_t(i)], on);
}
// Switches one child of a listed object; a bad index, an empty reference or a missing child leaves
// everything as it is.
void ShowChild(const Inventory::Objects& objects, int i, int child, bool on) {
  if (i < 0 || size_t(i) >= objects.size() || !objects[size_t(i)]) return;
  if (ls::Transform* t = objects[size_t(i)]->transform().GetChild(child)) t->object().SetActive(on);
}
// Turns on the image component alone, while Show switches a whole object.
void Enable(const ls::Ref<ls::Image>& image) {
  if (ls::Image* i = image.get()) i->SetEnabled(true);
}

// The key that owns item 1–8.
const char* ItemKey(int item) {
  // The item is not checked here, so callers must pass 1 to 8. The gun table is indexed by the
  // item number itself, not by the number less one.
  return item == kGrenadeItem ? keys::kGrenade : keys::kInventoryGuns[item];
}
bool Owned(int item) {
  // Items are marked with kUnlocked and upgrades, in Bought below, with kUnlock. They are separate
  // constants, so writing one where the other is read could make a purchase go unrecognised.
  return PrefStore::GetString(ItemKey(item)) == keys::kUnlocked;
}
bool Bought(int v, keys::SniperUpgrade kind) {
  return PrefStore::GetString(keys::Sniper(v, kind)) == keys::kUnlock;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------
void Inventory::Start() {
  if (EquipedButton) EquipedButton->sprite = Equipted;
  if (InventoryButton) InventoryButton->sprite = NoInventorySel;
  // Written at each opening, so item 8 counts as owned without being bought.
  PrefStore::SetString(keys::kGrenade, keys::kUnlocked);
  ls::Time::timeScale = 1.0f;  // a paused mission can lead here
  // Tests for the key rather than for zero, so a stored health of 0 is kept and not raised to the
  // default.
  if (!PrefStore::HasKey(keys::kHealth)) PrefStore::SetInt(keys::kHealth, kDefaultHealth);
  ShowHealth();
  // The picture ends on the highest owned gun, unless one is equipped.
  for (int item = 1; item <= 7; ++item)
    if (Owned(item)) {
      EquipPicture(item);
      // Lock begins with item 1, hence the shift: owning item 3 hides Lock[2].
      ShowAt(Lock, item - 1, false);
    }
  // The shop keeps its rifle's number under "CurrentGun" too: a number whose
  // gun is not owned is the shop's, and the picture keeps the owned gun.
  const int current = PrefStore::GetInt(keys::kCurrentGun);
  // The range test must stay ahead of Owned, which would index the key table with whatever number
  // is stored.
  if (current >= 1 && current <= 7 && Owned(current)) EquipPicture(current);
  for (int v = 0; v < kUpgradeableItems; ++v) {
    if (!Bought(v, keys::SniperUpgrade::Silencer)) continue;
    const int on = PrefStore::GetInt(keys::SniperSilencerSwitch(v));
    // Another stored value leaves the item's pictures as the scene has them.
    if (on != 0 && on != 1) continue;
    ShowAt(SilenceInnerImages, v, false);
    // Child 0 is the mark for on and child 1 the mark for off; exactly one is shown.
    ShowChild(EnableDisable, v, 0, on == 1);
    ShowChild(EnableDisable, v, 1, on == 0);
  }
  // Upgrades bought on an earlier visit show as bought, so that the list
  // does not offer them again.
  const struct {
    // The lists are held by reference, so this table copies none of them. The silencer is absent
    // because the loop above handles it together with its switch.
    keys::SniperUpgrade kind;
    const Objects& bought;
    const Objects& not_bought;
  } kinds[] = {{keys::SniperUpgrade::Scope, PurchasedScopes, InnerImageOfScopes},
               {keys::SniperUpgrade::Range, PurchasedRanges, InnerImagesOfRange},
               {keys::SniperUpgrade::Stability, PurchasedStability, InnerImagesOfStability},
               {keys::SniperUpgrade::Magazine, PurchasedMagazines, InnerImagesOfMagazines},
               {keys::SniperUpgrade::Damage, PurchasedDamage, InnerImagesOfDamage}};
  for (const auto& k : kinds)
    for (int v = 0; v < kUpgradeableItems; ++v)
      if (Bought(v, k.kind)) {
        ShowAt(k.bought, v, true);
        ShowAt(k.not_bought, v, false);
      }
}

void Inventory::Update() {
  // Read again on each update, so the purchase methods write the balance without refreshing the
  // label themselves.
  if (Cash) Cash->text = std::to_string(PrefStore::GetInt(keys::kCash));
}

void Inventory::ShowHealth() {
  const int health = PrefStore::GetInt(keys::kHealth);
  if (HealthTxt) HealthTxt->text = std::to_string(health);
  if (HealthBar) HealthBar->SetValue(float(health));
}

// ---------------------------------------------------------------------------
// Browsing and equipping
// ---------------------------------------------------------------------------
int Inventory::ItemPrice(int item) const {
  // A number outside 1 to 7 gets the grenade's price; the callers in this class pass nothing
  // outside 1 to 8.
  switch (item) {
    case 1:
      return DoubleGun_Price;
    case 2:
      return QK_Price;
    case 3:
      return Shotgun_Price;
    case 4:
      return Scar_price;
    case 5:
      return SMG3_price;
    case 6:
      return Carbine_price;
    case 7:
      return HMG64_price;
    default:
      return Grenade_Price;
  }
}

const std::string* Inventory::ItemSprite(int item) const {
  // The null at the front makes the index equal to the item number. Item 0 and the grenade have no
  // sprite here and give null.
  const std::string* sprites[] = {nullptr, &DoubleGun, &QK,      &shotgun,
                                  &Scar,   &SMG3,      &Carbine, &HMG64};
  return item >= 1 && item <= 7 ? sprites[item] : nullptr;
}

void Inventory::EquipPicture(int item) {
  ls::Image* picture = SelectedGun.get();
  const std::string* sprite = ItemSprite(item);
  // Without a sprite the picture keeps showing the gun it had, so a call for another item cannot
  // blank it.
  if (!picture || !sprite) return;
  picture->SetEnabled(true);
  picture->sprite = *sprite;
}

void Inventory::ShowInVentory() {
  // The two tabs exclude each other, so this method and ShowEquiped each set both button sprites
  // and both panels.
  if (InventoryButton) InventoryButton->sprite = InventorySel;
  if (EquipedButton) EquipedButton->sprite = NoEquipted;
  Show(InventoryWeapons, true);
  Show(EquippedWeapons, false);
}

void Inventory::ShowEquiped() {
  if (EquipedButton) EquipedButton->sprite = Equipted;
  if (InventoryButton) InventoryButton->sprite = NoInventorySel;
  Show(InventoryWeapons, false);
  Show(EquippedWeapons, true);
}

void Inventory::PutLockedOnShow(int item) {
  Show(BuyBtn, true);
  // Buy charges this member rather than looking the price up, so it has to match the browsed item
  // before the buy button is used.
  Price = ItemPrice(item);
  if (PriceTxt) PriceTxt->text = std::to_string(Price);
  Show(PriceObj, true);
  Show(SelectBtn, false);
}

void Inventory::ShowUpgradeButton(int item) {
  // Hiding all of them first lets a caller pass -1 to show none.
  for (const auto& button : UpGradeButtons)
    if (button) button->object()->SetActive(false);
  if (item >= 0 && size_t(item) < UpGradeButtons.size() && UpGradeButtons[size_t(item)])
    UpGradeButtons[size_t(item)]->object()->SetActive(true);
}

void Inventory::GunActive(int Number) {
  gunno = Number;
  // WaitForActiveGun reads gunno when it runs, so after several quick choices the stand shows the
  // latest item.
  Invoke("WaitForActiveGun", 1.0f);
  // Item 0 is offered without an ownership test or a price.
  if (gunno == 0) {
    Show(BuyBtn, false);
    Show(PriceObj, false);
    ShowUpgradeButton(0);
  } else if (gunno >= 1 && gunno <= kGrenadeItem) {
    const bool upgradeable = gunno < kUpgradeableItems;
    // A locked item gets the price and the buy button, and the return skips the select controls
    // meant for owned ones. For items 1 to 4 the upgrade buttons are hidden too, so upgrades are
    // offered once the gun is owned.
    if (!Owned(gunno)) {
      PutLockedOnShow(gunno);
      if (upgradeable) ShowUpgradeButton(-1);
      return;
    }
    if (gunno == kGrenadeItem) Enable(GrenadeImage);
    Show(BuyBtn, false);
    Show(PriceObj, false);
    Show(SelectBtn, true);
    if (upgradeable) ShowUpgradeButton(gunno);
  }
}

void Inventory::WaitForActiveGun() {
  for (const auto& w : Weapons) Show(w, false);
  for (const auto& d : DetailsOfWeapons) Show(d, false);
  ShowAt(Weapons, gunno, true);
  ShowAt(DetailsOfWeapons, gunno, true);
}

void Inventory::ShowBrowsedItem() {
  // Item 0 has no key to test, so it is left to the caller; PreGunSelection handles it itself.
  if (gunno < 1 || gunno > kGrenadeItem) return;
  if (!Owned(gunno)) {
    PutLockedOnShow(gunno);
    return;
  }
  if (gunno == kGrenadeItem) Enable(GrenadeImage);
  Show(BuyBtn, false);
  Show(PriceObj, false);
  Show(SelectBtn, true);
}

void Inventory::NextGunSelection() {
  // The cast to int comes before the subtraction because an unsigned size of 0 would wrap to a
  // huge number. With an empty list the limit is -1 and nothing moves; with nine weapons the last
  // step is from 7 to 8.
  if (gunno < int(Weapons.size()) - 1) {
    ++gunno;
    ls::Log::Write("Gun Number " + std::to_string(gunno));
    for (const auto& w : Weapons) Show(w, false);
    // The arrows change the model at once, without the one second delay of GunActive.
    ShowAt(Weapons, gunno, true);
    ShowBrowsedItem();
  }
  StartSequence("Wait");
}

void Inventory::PreGunSelection() {
  if (gunno <= 0) return;
  --gunno;
  for (const auto& w : Weapons) Show(w, false);
  ShowAt(Weapons, gunno, true);
  // ShowBrowsedItem ignores item 0, so its buy controls are hidden here.
  if (gunno == 0) {
    Show(BuyBtn, false);
    Show(PriceObj, false);
  } else {
    ShowBrowsedItem();
  }
}

void Inventory::SelectGunFun() {
  if (gunno == 0) {
    PrefStore::SetInt(keys::kCurrentGun, 0);
    Show(BuyBtn, false);
    Show(PriceObj, false);
  } else if (gunno >= 1 && gunno <= 7) {
    // The rifle shop writes its own numbers under this same key, which is why Start checks
    // ownership before it trusts the value for the picture.
    PrefStore::SetInt(keys::kCurrentGun, gunno);
    EquipPicture(gunno);
    Show(BuyBtn, false);
    Show(PriceObj, false);
    Show(GunEquiped, true);
  } else if (gunno == kGrenadeItem) {
    // The grenade does not touch the current gun, so the gun chosen earlier stays equipped beside
    // it.
    Enable(GrenadeImage);
    Show(BuyBtn, false);
    Show(PriceObj, false);
    Show(GunEquiped, true);
  }
  // Hides the equipped notice after 1.5 seconds.
  StartSequence("Wait");
}

void Inventory::ClickForUpgrade(int GunValue) {
  // One list is open at a time; a GunValue outside the range closes them all.
  for (const auto& list : WeaponsUpgradeScrollers) Show(list, false);
  ShowAt(WeaponsUpgradeScrollers, GunValue, true);
}

// ---------------------------------------------------------------------------
// Leaving
// ---------------------------------------------------------------------------
void Inventory::Back() {
  ls::Engine::Get().LoadScene(scenes::kMainMenu);
}

void Inventory::Play() {
  Show(AllGuns, false);
  // A scope on any one of the five guns is enough to go on to level selection. With none, the
  // player gets the scope offer instead of the scene change.
  for (int v = 0; v < kUpgradeableItems; ++v)
    if (Bought(v, keys::SniperUpgrade::Scope)) {
      Show(Loading, true);
      ls::Engine::Get().LoadScene(scenes::kLevelSelection);
      return;
    }
  Show(ScopePurchaserDialog, true);
}

void Inventory::YesForScope() {
  // The offer is refused like every other purchase here when the cash is short;
  // the dialog stays so that the player can still decline it.
  const int cash = PrefStore::GetInt(keys::kCash);
  if (cash < kScopeOfferPrice) {
    RefuseForCash();
    return;
  }
  PrefStore::SetInt(keys::kCash, cash - kScopeOfferPrice);
  // One payment unlocks the scope on all five guns: 250 cash becomes 150, and the next Play finds
  // a scope and skips the dialog.
  for (int v = 0; v < kUpgradeableItems; ++v)
    PrefStore::SetString(keys::Sniper(v, keys::SniperUpgrade::Scope), keys::kUnlock);
  Show(Loading, true);
  ls::Engine::Get().LoadScene(scenes::kLevelSelection);
}

void Inventory::NoForScope() {
  // Declining costs nothing and still goes on to level selection.
  Show(Loading, true);
  ls::Engine::Get().LoadScene(scenes::kLevelSelection);
}

// ---------------------------------------------------------------------------
// Purchases
// ---------------------------------------------------------------------------
void Inventory::ShowPopup(const std::string& message) {
  // Nothing here closes the popup again, so a caller has to start Deactive as well.
  Show(PopupObj, true);
  if (Popup) Popup->text = message;
}

void Inventory::RefuseForCash() {
  Show(NoCoins, true);
  ShowPopup(kNotEnoughCash);
  StartSequence("Deactive");
}

// The shared body of the five upgrades that are bought once and have no switch. The callers differ
// in the kind, which selects the profile key, and in the price and picture lists.
void Inventory::OneTimeUpgrade(int v, int kind, const std::vector<int>& prices,
                               const Objects& bought, const Objects& not_bought) {
  // The price list may be shorter than the five guns; an item without a price cannot be bought.
  if (v < 0 || v >= kUpgradeableItems || size_t(v) >= prices.size()) return;
  const int price = prices[size_t(v)];
  const std::string key = keys::Sniper(v, keys::SniperUpgrade(kind));
  const int cash = PrefStore::GetInt(keys::kCash);
  // An upgrade that is already bought is not charged again. With 300 cash and a price of 300 the
  // first press leaves 0 and stores the mark; a later press with enough cash changes nothing.
  if (cash >= price && PrefStore::GetString(key) != keys::kUnlock) {
    PrefStore::SetInt(keys::kCash, cash - price);
    PrefStore::SetString(key, keys::kUnlock);
    ShowAt(bought, v, true);
    ShowAt(not_bought, v, false);
  } else if (price > cash) {
    RefuseForCash();  // whether or not it was bought before
  }
}

void Inventory::ScopeActive(int GunValue) {
  OneTimeUpgrade(GunValue, int(keys::SniperUpgrade::Scope), PricesOfScopes, PurchasedScopes,
                 InnerImageOfScopes);
}
void Inventory::RangeActive(int GunValue) {
  OneTimeUpgrade(GunValue, int(keys::SniperUpgrade::Range), pricesOfRanges, PurchasedRanges,
                 InnerImagesOfRange);
}
void Inventory::Stability(int GunValue) {
  OneTimeUpgrade(GunValue, int(keys::SniperUpgrade::Stability), pricesOfStability,
                 PurchasedStability, InnerImagesOfStability);
}
void Inventory::Magazines(int GunValue) {
  OneTimeUpgrade(GunValue, int(keys::SniperUpgrade::Magazine), pricesOfMagazines,
                 PurchasedMagazines, InnerImagesOfMagazines);
}
void Inventory::Damage(int GunValue) {
  OneTimeUpgrade(GunValue, int(keys::SniperUpgrade::Damage), pricesOfDamage, PurchasedDamage,
                 InnerImagesOfDamage);
}

void Inventory::SilenecerActivate(int GunValue) {
  const int v = GunValue;
  // The price list is checked here even for a silencer that is already bought, so an item without
  // a price cannot be switched either.
  if (v < 0 || v >= kUpgradeableItems || size_t(v) >= PricesOfSilenceShots.size()) return;
  const int price = PricesOfSilenceShots[size_t(v)];
  const std::string key = keys::Sniper(v, keys::SniperUpgrade::Silencer);
  const int cash = PrefStore::GetInt(keys::kCash);
  // The first press pays and then falls through to the switch below. When the cash is short the
  // return keeps the switch and the class-wide flag unchanged.
  if (PrefStore::GetString(key) != keys::kUnlock) {
    if (cash >= price) {
      PrefStore::SetInt(keys::kCash, cash - price);
      PrefStore::SetString(key, keys::kUnlock);
      ShowAt(SilenceInnerImages, v, false);
      ShowChild(EnableDisable, v, 0, true);
    } else {
      RefuseForCash();
      return;
    }
  }
  // The one class-wide flag decides the flip of every item's switch.
  const bool on = !Silence;
  ShowChild(EnableDisable, v, 0, on);
  ShowChild(EnableDisable, v, 1, !on);
  // Stores 1 or 0, the two values that Start accepts when it restores the marks on a later visit.
  PrefStore::SetInt(keys::SniperSilencerSwitch(v), on ? 1 : 0);
  Silence = on;
}

void Inventory::Buy() {
  // Clears the notice of an earlier refusal before this attempt is judged.
  Show(NoCoins, false);
  // Guards the lookups below: ItemKey and kUnlockedMessage are both indexed by gunno and hold
  // nothing past item 8.
  if (gunno < 1 || gunno > kGrenadeItem) return;
  const int cash = PrefStore::GetInt(keys::kCash);
  // Price comes from the last locked item put on show. With 5000 cash a price of 5000 is accepted
  // and leaves 0.
  if (Price > cash) {
    Show(NoCoins, true);
    ShowPopup(kNotEnoughCash);
  } else {
    PrefStore::SetInt(keys::kCash, cash - Price);
    PrefStore::SetString(ItemKey(gunno), keys::kUnlocked);
    Show(BuyBtn, false);
    Show(PriceObj, false);
    ShowPopup(kUnlockedMessage[gunno]);
    if (gunno == kGrenadeItem) {
      Enable(GrenadeImage);
    } else {
      // A bought gun is equipped at once, in the picture and in the profile; the grenade branch
      // leaves the current gun alone.
      EquipPicture(gunno);
      PrefStore::SetInt(keys::kCurrentGun, gunno);
    }
    ShowAt(Lock, gunno - 1, false);
  }
  // Both outcomes opened the popup, so one start here closes either.
  StartSequence("Deactive");
}

void Inventory::HealthAdd() {
  // A stored health of exactly 100 keeps the dialog closed.
  if (PrefStore::GetInt(keys::kHealth) != kFullHealth) Show(HealthDialogue, true);
}

void Inventory::IncreaseHealth() {
  const int cash = PrefStore::GetInt(keys::kCash);
  if (cash < kHealthPrice) {
    // This refusal closes the health dialog and uses the popup alone, without the NoCoins object
    // that RefuseForCash shows.
    Show(HealthDialogue, false);
    ShowPopup(kNotEnoughCash);
    StartSequence("Deactive");
    return;
  }
  PrefStore::SetInt(keys::kCash, cash - kHealthPrice);
  // No cap, but a stored value is profile input: the sum stops at the largest int.
  const long long health = (long long)PrefStore::GetInt(keys::kHealth) + kHealthStep;
  // The addition is done in 64 bits, so it cannot wrap to a negative health: 40 becomes 60, and a
  // stored value within 20 of the largest int ends at that limit.
  PrefStore::SetInt(keys::kHealth, int(std::min<long long>(health, INT32_MAX)));
  // Health is not refreshed in Update as the cash is, so the label and the bar have to be redrawn
  // here.
  ShowHealth();
  Show(HealthDialogue, false);
}

void Inventory::NoHealth() {
  Show(HealthDialogue, false);
}

void Inventory::Clear() {
  // Empties the whole store, not just this screen's entries: cash, health and the rifle shop's
  // purchases go as well. Pictures already on the screen are not redrawn here.
  PrefStore::DeleteAll();
}

void Inventory::Set() {
  // Replaces the balance rather than adding to it.
  PrefStore::SetInt(keys::kCash, 100000);
}

// A coroutine that is started by name through StartSequence. The co_await suspends this sequence,
// not the caller, and the line after it runs once the 1.5 seconds have passed.
ls::TimedSequence Inventory::Wait() {
  co_await ls::WaitSeconds(1.5);
  Show(GunEquiped, false);
}

// The same pattern for the popup, with two seconds to read the message.
ls::TimedSequence Inventory::Deactive() {
  co_await ls::WaitSeconds(2.0);
  Show(PopupObj, false);
}

// Ties the name strings to the members, as the rifle shop does. The static gunno and Silence are
// entered through classWide, and the sequences Wait and Deactive are listed as operations under
// the names given to StartSequence.
void Inventory::Describe(ls::ClassBuilder<Inventory>& c) {
  c("Weapons", &Inventory::Weapons)("DetailsOfWeapons", &Inventory::DetailsOfWeapons)(
      "AllGuns", &Inventory::AllGuns)("Loading", &Inventory::Loading)(
      "HealthDialogue", &Inventory::HealthDialogue)("GunEquiped", &Inventory::GunEquiped)(
      "ScopePurchaserDialog", &Inventory::ScopePurchaserDialog)("BuyBtn", &Inventory::BuyBtn)(
      "SelectBtn", &Inventory::SelectBtn)("NoCoins", &Inventory::NoCoins)(
      "PriceObj", &Inventory::PriceObj)("PopupObj", &Inventory::PopupObj)(
      "EquippedWeapons", &Inventory::EquippedWeapons)(
      "InventoryWeapons", &Inventory::InventoryWeapons)("PriceTxt", &Inventory::PriceTxt)(
      "Cash", &Inventory::Cash)("Popup", &Inventory::Popup)("HealthTxt", &Inventory::HealthTxt)(
      "SelectedGun", &Inventory::SelectedGun)("GrenadeImage", &Inventory::GrenadeImage)(
      "EquipedButton", &Inventory::EquipedButton)("InventoryButton", &Inventory::InventoryButton)(
      "DoubleGun", &Inventory::DoubleGun)("QK", &Inventory::QK)("shotgun", &Inventory::shotgun)(
      "Scar", &Inventory::Scar)("SMG3", &Inventory::SMG3)("Carbine", &Inventory::Carbine)(
      "HMG64", &Inventory::HMG64)("Lock", &Inventory::Lock)("HealthBar", &Inventory::HealthBar)(
      "QK_Price", &Inventory::QK_Price)("DoubleGun_Price", &Inventory::DoubleGun_Price)(
      "Shotgun_Price", &Inventory::Shotgun_Price)("Scar_price", &Inventory::Scar_price)(
      "SMG3_price", &Inventory::SMG3_price)("Carbine_price", &Inventory::Carbine_price)(
      "HMG64_price", &Inventory::HMG64_price)("Grenade_Price", &Inventory::Grenade_Price)(
      "Price", &Inventory::Price)
      .classWide("gunno", &Inventory::gunno)("Equipted", &Inventory::Equipted)(
          "InventorySel", &Inventory::InventorySel)("NoEquipted", &Inventory::NoEquipted)(
          "NoInventorySel", &Inventory::NoInventorySel)(
          "UpGradeButtons", &Inventory::UpGradeButtons)("WeaponsUpgradeScrollers",
                                                        &Inventory::WeaponsUpgradeScrollers)(
          "PricesOfSilenceShots", &Inventory::PricesOfSilenceShots)(
          "SilenceInnerImages", &Inventory::SilenceInnerImages)("EnableDisable",
                                                                &Inventory::EnableDisable)
      .classWide("Silence", &Inventory::Silence)("PricesOfScopes", &Inventory::PricesOfScopes)(
          "InnerImageOfScopes", &Inventory::InnerImageOfScopes)(
          "PurchasedScopes", &Inventory::PurchasedScopes)("pricesOfRanges",
                                                          &Inventory::pricesOfRanges)(
          "InnerImagesOfRange", &Inventory::InnerImagesOfRange)("PurchasedRanges",
                                                                &Inventory::PurchasedRanges)(
          "pricesOfStability", &Inventory::pricesOfStability)("InnerImagesOfStability",
                                                              &Inventory::InnerImagesOfStability)(
          "PurchasedStability", &Inventory::PurchasedStability)(
          "pricesOfMagazines", &Inventory::pricesOfMagazines)("InnerImagesOfMagazines",
                                                              &Inventory::InnerImagesOfMagazines)(
          "PurchasedMagazines", &Inventory::PurchasedMagazines)("pricesOfDamage",
                                                                &Inventory::pricesOfDamage)(
          "InnerImagesOfDamage", &Inventory::InnerImagesOfDamage)("PurchasedDamage",
                                                                  &Inventory::PurchasedDamage)
      .op("ShowInVentory", &Inventory::ShowInVentory)
      .op("ShowEquiped", &Inventory::ShowEquiped)
      .op("GunActive", &Inventory::GunActive)
      .op("WaitForActiveGun", &Inventory::WaitForActiveGun)
      .op("NextGunSelection", &Inventory::NextGunSelection)
      .op("PreGunSelection", &Inventory::PreGunSelection)
      .op("SelectGunFun", &Inventory::SelectGunFun)
      .op("ClickForUpgrade", &Inventory::ClickForUpgrade)
      .op("Back", &Inventory::Back)
      .op("Play", &Inventory::Play)
      .op("YesForScope", &Inventory::YesForScope)
      .op("NoForScope", &Inventory::NoForScope)
      .op("SilenecerActivate", &Inventory::SilenecerActivate)
      .op("ScopeActive", &Inventory::ScopeActive)
      .op("RangeActive", &Inventory::RangeActive)
      .op("Stability", &Inventory::Stability)
      .op("Magazines", &Inventory::Magazines)
      .op("Damage", &Inventory::Damage)
      .op("Buy", &Inventory::Buy)
      .op("HealthAdd", &Inventory::HealthAdd)
      .op("IncreaseHealth", &Inventory::IncreaseHealth)
      .op("NoHealth", &Inventory::NoHealth)
      .op("Clear", &Inventory::Clear)
      .op("Set", &Inventory::Set)
      .op("Wait", &Inventory::Wait)
      .op("Deactive", &Inventory::Deactive);
}
LS_REGISTER_CLASS(Inventory);
// Static members outlive the screen object, so this handler puts them back to their starting
// values on a restart. The comma expression registers it while the constant is being initialised
// and then yields true; nothing reads the constant, hence maybe_unused.
[[maybe_unused]] static const bool inventory_resets = (ls::ClassRegistry::OnRestart([] {
                                                         Inventory::gunno = 0;
                                                         Inventory::Silence = false;
                                                       }),
                                                       true);
