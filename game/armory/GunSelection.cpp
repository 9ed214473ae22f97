/*
 * Keeps the shop's controls in step with the profile store, which holds the lasting state.
 * GunNumber and the five level fields are a working copy for the selected rifle. SelectGun sets
 * GunNumber and calls GunSpecs, which reloads levels and prices through UpdatePrices and then
 * draws the bars from them. A purchase reads the balance, opens the no-cash panel if it is too
 * small, and otherwise writes the profile before it refreshes the display. Short notices and the
 * model on the stand change later, through Invoke calls whose names are among the operations
 * listed in Describe.
 */
#include "game/armory/GunSelection.h"

#include <algorithm>
#include <cstdint>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/ads/Adverts.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/profile/Scenes.h"

using ls::PrefStore;

namespace {

// Cash for one medal.
constexpr int kCashPerMedal = 500;

// The key suffix of each track, by upgrade spec.
constexpr const char* kTrackSuffix[GunStats::kTracks] = {keys::kDamageLevel, keys::kRangeLevel,
                                                         keys::kStabilityLevel,
                                                         keys::kMagazinesLevel, keys::kScopeLevel};

// An unset or dead reference is skipped, so callers can pass optional scene objects without
// testing them.
void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}
// The overload for components switches the whole object that carries the component, not just the
// component itself.
template <class C>
void Show(const ls::Ref<C>& component, bool on) {
  if (C* c = component.get()) c->object()->SetActive(on);
}
void SetText(const ls::Ref<ls::Label>& label, const std::string& text) {
  if (ls::Label* l = label.get()) l->text = text;
}

// A stored level is profile input: one outside the track's tables is taken as
// the nearest level the tables hold.
int StoredLevel(int rifle, int spec, const TrackTables& track) {
  const int stored = PrefStore::GetInt(keys::Gun(rifle, kTrackSuffix[spec]));
  // The inner max keeps the upper bound at 0 for an empty table, because std::clamp needs a low
  // bound no greater than the high one. With five entries a stored 9 becomes 4 and a stored -3
  // becomes 0.
  return std::clamp(stored, 0, std::max(0, int(track.LevelNum.size()) - 1));
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------
void GunSelection::Start() {
  if (AssignAllGuns) {
    // The flag writes ownership into the profile, so clearing it later does not take the rifles
    // away again.
    for (size_t i = 0; i < _gunStats.size(); ++i) PrefStore::SetInt(keys::Gun(int(i)), 1);
  } else {
    PrefStore::SetInt(keys::Gun(GunNumber), 1);  // rifle 0: the shop opens on it
  }
  ShowCash();
  ShowMedals();
  UpdatePrices();
  // Ownership has to be stored before this call, because SelectGun reads it to choose between the
  // price panel and the upgrade controls. When rifle 0 is owned, the call also makes it the
  // current gun, whatever was current before.
  SelectGun(0);
  Recommend();
}

void GunSelection::Update() {
  ShowCash();
}

void GunSelection::Recommend() {
  // Everything is hidden first, so a level without a recommendation leaves nothing showing.
  for (const auto& text : RecommendedTexts) Show(text, false);
  for (const auto& marker : RecomendedGuns) Show(marker, false);
  const int level = PrefStore::GetInt(keys::kSelectedLevel);
  // k is the entry to show, and 0 stands for none, which is why entry 0 of the lists is not used.
  // Levels up to 1 give 0, level 2 gives 1, 3 to 5 give 2, 6 and 7 give 3, and 8 or more gives 4.
  // A selected level of 4 therefore shows entry 2 of both lists.
  size_t k = 0;
  if (level == 2)
    k = 1;
  else if (level >= 3 && level <= 5)
    k = 2;
  else if (level == 6 || level == 7)
    k = 3;
  else if (level >= 8)
    k = 4;
  if (k == 0) return;
  // Each list has its own bounds check, so the two may differ in length.
  if (k < RecommendedTexts.size()) Show(RecommendedTexts[k], true);
  if (k < RecomendedGuns.size()) Show(RecomendedGuns[k], true);
}

// ---------------------------------------------------------------------------
// Catalogue and display
// ---------------------------------------------------------------------------
bool GunSelection::Owned(int rifle) const {
  // A stored 1 is the only value that counts as owned.
  return PrefStore::GetInt(keys::Gun(rifle)) == 1;
}

// Returns a pointer into this object, so callers can both read and change the level. The numbering
// has to agree with kTrackSuffix, GunStats::Track and the two label lookups below; otherwise one
// track would be charged and another raised.
int* GunSelection::LevelField(int spec) {
  switch (spec) {
    case 0:
      return &DamageLevel;
    case 1:
      return &RangeLevel;
    case 2:
      return &StabilityLevel;
    case 3:
      return &MagazinesLevel;
    case 4:
      return &ScopeLevel;
    default:
      return nullptr;
  }
}

ls::Label* GunSelection::LevelLabel(int spec) const {
  // The array is indexed without a check, so spec must be 0 to 4; UpdatePrices keeps to that by
  // looping up to kTracks. The result is null when the label is not set.
  const ls::Ref<ls::Label>* labels[] = {&_DamageLevel, &_RangeLevel, &_StabilityLevel,
                                        &_MagazinesLevel, &_ScopeLevel};
  return labels[spec]->get();
}

ls::Label* GunSelection::PriceLabel(int spec) const {
  // Same order and same 0 to 4 precondition as LevelLabel.
  const ls::Ref<ls::Label>* labels[] = {&DamageText, &RangeText, &StabilityText, &MagazinesText,
                                        &ScopeText};
  return labels[spec]->get();
}

void GunSelection::ShowCash() {
  SetText(CashText, std::to_string(PrefStore::GetInt(keys::kCash)));
}

void GunSelection::ShowMedals() {
  const std::string medals = std::to_string(PrefStore::GetInt(keys::kMedals));
  SetText(MedalsCount, medals);
  SetText(MedalsCount1, medals);
}

void GunSelection::ShowPricePanel(bool on) {
  if (ls::Label* price = PriceText.get())
    if (ls::SceneObject* panel = price->object()->parent()) panel->SetActive(on);
}

void GunSelection::UpdatePrices() {
  // Locks are redrawn for the whole catalogue, before the selection is checked, so they are right
  // even when GunNumber names no rifle.
  for (size_t i = 0; i < LockImages.size(); ++i) Show(LockImages[i], !Owned(int(i)));
  // The cast turns a negative number into a huge one, so this single comparison rejects both ends
  // of the range.
  if (size_t(GunNumber) >= _gunStats.size()) return;
  const GunStats& gun = _gunStats[size_t(GunNumber)];
  for (int spec = 0; spec < GunStats::kTracks; ++spec) {
    const TrackTables track = gun.Track(spec);
    // A reference, so the assignment below updates the member that GunSpecs and UpgradeGun read
    // afterwards.
    int& level = *LevelField(spec);
    level = StoredLevel(GunNumber, spec, track);
    if (ls::Label* label = LevelLabel(spec)) label->text = "Level " + std::to_string(level);
    // The entry at the current level is the price of the next one. With prices 100 and 200, level
    // 1 shows 200 and level 2 shows an empty text.
    if (ls::Label* label = PriceLabel(spec))
      label->text = size_t(level) < track.price.size() ? std::to_string(track.price[size_t(level)])
                                                       : std::string();
  }
}

void GunSelection::GunSpecs() {
  // Must come first: the bars at the end are drawn from the level fields that this call reloads.
  UpdatePrices();
  ShowCash();
  if (size_t(GunNumber) >= _gunStats.size()) return;
  GunStats& gun = _gunStats[size_t(GunNumber)];
  const std::string silencer = keys::Gun(GunNumber, keys::kSilenceActDeAct);
  // The presence of the key means that the silencer was bought; its value tells whether it is
  // switched on.
  if (PrefStore::HasKey(silencer)) {
    Show(gun.InnerImage, false);
    // A stored value other than 0 or 1 changes neither the labels nor gun.Silencer.
    const int on = PrefStore::GetInt(silencer);
    if (on == 0) {
      gun.Silencer = false;
      Show(EnableSilencer, false);
      Show(DisAbleSilnecer, true);
    } else if (on == 1) {
      gun.Silencer = true;
      Show(EnableSilencer, true);
      Show(DisAbleSilnecer, false);
    }
  } else {
    Show(EnableSilencer, false);
    Show(DisAbleSilnecer, false);
    Show(gun.InnerImage, true);
  }
  for (int spec = 0; spec < GunStats::kTracks && size_t(spec) < _bars.size(); ++spec) {
    const TrackTables track = gun.Track(spec);
    const size_t level = size_t(*LevelField(spec));
    // The tables hold percentages and the bar takes a fraction, so 65 fills it to 0.65. A level
    // past the end of the table gives an empty bar.
    if (ls::Image* bar = _bars[size_t(spec)].get())
      bar->fillAmount = level < track.value.size() ? track.value[level] / 100.0f : 0.0f;
  }
}

void GunSelection::SelectGun(int gunNum) {
  // A bad index returns before anything is touched, so the earlier selection stays whole.
  if (gunNum < 0 || size_t(gunNum) >= _gunStats.size()) return;
  Show(noCashPanel, false);
  for (const auto& highlight : HighLighters) Show(highlight, false);
  GunNumber = gunNum;
  if (size_t(gunNum) < HighLighters.size()) Show(HighLighters[size_t(gunNum)], true);
  // The model changes a second later. WaitForActiveGun reads GunNumber when it runs, not the
  // number passed here, so after several quick selections it shows the latest one.
  Invoke("WaitForActiveGun", 1.0f);
  const GunStats& gun = _gunStats[size_t(gunNum)];
  SetText(PriceText, std::to_string(gun.GunPrice));
  SetText(GunNameText, gun.GunName);
  // Works on GunNumber, so it has to follow the assignment above.
  GunSpecs();
  if (Owned(gunNum)) {
    ShowPricePanel(false);
    Show(BuyBtn, false);
    // The manager and the profile both receive the number. A rifle that is not owned changes
    // neither, so looking at it leaves the current gun as it was.
    GameManager::instance()->GunNum = gunNum;
    Show(Upgrade, true);
    PrefStore::SetInt(keys::kCurrentGun, gunNum);
  } else {
    ShowPricePanel(true);
    Show(BuyBtn, true);
    Show(Upgrade, false);
  }
}

void GunSelection::WaitForActiveGun() {
  for (const GunStats& gun : _gunStats) Show(gun.GunModel, false);
  if (size_t(GunNumber) < _gunStats.size()) Show(_gunStats[size_t(GunNumber)].GunModel, true);
}

// ---------------------------------------------------------------------------
// Navigation and adverts
// ---------------------------------------------------------------------------
void GunSelection::GoToLevelSelection() {
  adverts::CallPellanInterstitial();
  ls::Engine::Get().LoadScene(scenes::kLevelSelection);
}

void GunSelection::StartGame() {
  Show(Loading, true);
  // The stored mode is asked first, so the campaign wins over the night flag. For other stored
  // modes the manager's flag picks the scene.
  if (PrefStore::GetInt(keys::kMissionMode) == progression::kCampaign)
    ls::Engine::Get().LoadScene(scenes::kCampaign);
  else if (GameManager::instance()->isNightMode)
    ls::Engine::Get().LoadScene(scenes::kGamePlayNight);
  else
    ls::Engine::Get().LoadScene(scenes::kGamePlay);
}

void GunSelection::GoToGameplay() {
  Show(Loading, true);
  // Any mode but rescue and night plays the campaign.
  const int mode = PrefStore::GetInt(keys::kMissionMode);
  // The manager's night flag plays no part here, unlike in StartGame; the stored mode alone
  // decides.
  const int played = mode == progression::kNight || mode == progression::kRescue
                         ? mode
                         : int(progression::kCampaign);
  ls::Engine::Get().LoadScene(progression::SceneFor(played));
}

void GunSelection::ShowAd() {
  adverts::CallPellan_Korv_Interstitial();
}

void GunSelection::VantorAdLink() {
  // With no page set the call does nothing.
  if (!siblingGamePage.empty()) ls::Application::OpenURL(siblingGamePage);
}

// ---------------------------------------------------------------------------
// Purchases
// ---------------------------------------------------------------------------
void GunSelection::BuyGun() {
  if (size_t(GunNumber) >= _gunStats.size()) return;
  const int n = GunNumber;
  const int price = _gunStats[size_t(n)].GunPrice;
  const int cash = PrefStore::GetInt(keys::kCash);
  // Cash equal to the price is enough: 500 against a price of 500 leaves a balance of 0.
  if (cash < price) {
    Show(noCashPanel, true);
    return;
  }
  PrefStore::SetInt(keys::Gun(n), 1);
  PrefStore::SetInt(keys::kCash, cash - price);
  GameManager::instance()->GunNum = n;
  if (size_t(n) < LockImages.size()) Show(LockImages[size_t(n)], false);
  UpdateAfterPurchase();
}

void GunSelection::UpdateAfterPurchase() {
  // Brings the controls to the state SelectGun gives an owned rifle, without selecting it anew and
  // so without another delayed model change. It uses GunNumber, so the bought rifle must still be
  // the selected one.
  ShowCash();
  ShowPricePanel(false);
  Show(BuyBtn, false);
  Show(Upgrade, true);
  GameManager::instance()->GunNum = GunNumber;
  PrefStore::SetInt(keys::kCurrentGun, GunNumber);
}

void GunSelection::UpgradeGun(int spec) {
  int* level = LevelField(spec);
  if (!level || size_t(GunNumber) >= _gunStats.size()) return;
  const TrackTables track = _gunStats[size_t(GunNumber)].Track(spec);
  const int at = *level;
  // The size test has to come before AtCap, which indexes LevelNum unchecked. With LevelNum 1, 2,
  // 3 the track rises from levels 0 and 1, and stops at level 2 because 3 is not below the size of
  // 3.
  if (size_t(at) >= track.LevelNum.size() || track.AtCap(at)) {
    Show(FullUpGraded, true);
    Invoke("Wait", 1.0f);
    return;
  }
  const int price = track.price[size_t(at)];
  const int cash = PrefStore::GetInt(keys::kCash);
  if (price > cash) {
    Show(noCashPanel, true);
    return;
  }
  PrefStore::SetInt(keys::kCash, cash - price);
  *level = at + 1;
  // The new level must be stored before GunSpecs, which reloads the level fields from the profile
  // and would otherwise bring back the old one. From level 1 with a price of 300 and 1000 cash,
  // the profile ends at level 2 and 700 cash.
  PrefStore::SetInt(keys::Gun(GunNumber, kTrackSuffix[spec]), at + 1);
  GunSpecs();
}

void GunSelection::SilencePurchase() {
  if (size_t(GunNumber) >= _gunStats.size()) return;
  GunStats& gun = _gunStats[size_t(GunNumber)];
  const std::string key = keys::Gun(GunNumber, keys::kSilenceActDeAct);
  // A silencer that has its key is already paid for, so this branch just flips the switch at no
  // cost. The flip starts from gun.Silencer, which GunSpecs sets from a stored 0 or 1.
  if (PrefStore::HasKey(key)) {
    gun.Silencer = !gun.Silencer;
    PrefStore::SetInt(key, gun.Silencer ? 1 : 0);
    Show(EnableSilencer, gun.Silencer);
    Show(DisAbleSilnecer, !gun.Silencer);
    Show(gun.InnerImage, false);
    return;
  }
  const int cash = PrefStore::GetInt(keys::kCash);
  if (cash < gun.SilencePrice) {
    Show(noCashPanel, true);
    return;
  }
  // Creating the key is what records the purchase; the value 1 also switches the silencer on.
  PrefStore::SetInt(key, 1);
  PrefStore::SetInt(keys::kCash, cash - gun.SilencePrice);
  ShowCash();
  gun.Silencer = true;
  Show(EnableSilencer, true);
  Show(gun.InnerImage, false);
}

void GunSelection::MedalsToCash() {
  const int medals = PrefStore::GetInt(keys::kMedals);
  // A negative stored count is treated like none, so an exchange cannot lower the cash.
  if (medals <= 0) {
    Show(NoMedals, true);
    Invoke("WaitSome", 2.0f);
    return;
  }
  // Stored counts are profile input: a sum past the largest balance stops there.
  const long long cash = PrefStore::GetInt(keys::kCash) + (long long)medals * kCashPerMedal;
  // The sum is formed in 64 bits, so it cannot overflow before it is cut. With 200 cash, 3 medals
  // give 1700, while 5,000,000 medals would pass 2,147,483,647 and stop there.
  PrefStore::SetInt(keys::kCash, int(std::min<long long>(cash, INT32_MAX)));
  PrefStore::SetInt(keys::kMedals, 0);
  ShowMedals();
  ShowCash();
  Show(CashAdded, true);
  Invoke("WaitForCashAdded", 1.5f);
}

void GunSelection::RewardVideo() {
  // No cash is added here: the method asks for the video and stores a 1 under kAdCash.
  adverts::CallPellan_Korv_RewardeVideo(false, false);
  PrefStore::SetInt(keys::kAdCash, 1);
}

void GunSelection::Wait() {
  Show(FullUpGraded, false);
}

void GunSelection::WaitSome() {
  Show(NoMedals, false);
}

// Runs 1.5 seconds after an exchange and closes the medal dialog along with the notice.
void GunSelection::WaitForCashAdded() {
  Show(CashAdded, false);
  Show(MedalDialog, false);
}

// Ties name strings to members and operations. The strings are separate from the C++ identifiers,
// so renaming a member leaves its registered name unchanged, and a method that Invoke names must
// keep matching its string here.
void GunSelection::Describe(ls::ClassBuilder<GunSelection>& c) {
  c("AssignAllGuns", &GunSelection::AssignAllGuns)("_bars", &GunSelection::_bars)(
      "_gunStats", &GunSelection::_gunStats)("LockImages", &GunSelection::LockImages)(
      "HighLighters", &GunSelection::HighLighters)("BuyBtn", &GunSelection::BuyBtn)(
      "Loading", &GunSelection::Loading)("Upgrade", &GunSelection::Upgrade)(
      "noCashPanel", &GunSelection::noCashPanel)("FullUpGraded", &GunSelection::FullUpGraded)(
      "MedalDialog", &GunSelection::MedalDialog)("CashText", &GunSelection::CashText)(
      "PriceText", &GunSelection::PriceText)("GunNameText", &GunSelection::GunNameText)(
      "NoMedals", &GunSelection::NoMedals)("MedalsCount", &GunSelection::MedalsCount)(
      "MedalsCount1", &GunSelection::MedalsCount1)("CashAdded", &GunSelection::CashAdded)(
      "GunNumber", &GunSelection::GunNumber)("DamageLevel", &GunSelection::DamageLevel)(
      "RangeLevel", &GunSelection::RangeLevel)("StabilityLevel", &GunSelection::StabilityLevel)(
      "MagazinesLevel", &GunSelection::MagazinesLevel)("ScopeLevel", &GunSelection::ScopeLevel)(
      "DamageText", &GunSelection::DamageText)("RangeText", &GunSelection::RangeText)(
      "StabilityText", &GunSelection::StabilityText)("MagazinesText", &GunSelection::MagazinesText)(
      "ScopeText", &GunSelection::ScopeText)("EnableSilencer", &GunSelection::EnableSilencer)(
      "DisAbleSilnecer", &GunSelection::DisAbleSilnecer)(
      "_DamageLevel", &GunSelection::_DamageLevel)("_RangeLevel", &GunSelection::_RangeLevel)(
      "_StabilityLevel", &GunSelection::_StabilityLevel)(
      "_MagazinesLevel", &GunSelection::_MagazinesLevel)("_ScopeLevel", &GunSelection::_ScopeLevel)(
      "RecommendedTexts", &GunSelection::RecommendedTexts)(
      "RecomendedGuns", &GunSelection::RecomendedGuns)("siblingGamePage",
                                                       &GunSelection::siblingGamePage)
      .op("SelectGun", &GunSelection::SelectGun)
      .op("UpdatePrices", &GunSelection::UpdatePrices)
      .op("GunSpecs", &GunSelection::GunSpecs)
      .op("WaitForActiveGun", &GunSelection::WaitForActiveGun)
      .op("GoToLevelSelection", &GunSelection::GoToLevelSelection)
      .op("StartGame", &GunSelection::StartGame)
      .op("GoToGameplay", &GunSelection::GoToGameplay)
      .op("ShowAd", &GunSelection::ShowAd)
      .op("VantorAdLink", &GunSelection::VantorAdLink)
      .op("BuyGun", &GunSelection::BuyGun)
      .op("UpgradeGun", &GunSelection::UpgradeGun)
      .op("SilencePurchase", &GunSelection::SilencePurchase)
      .op("MedalsToCash", &GunSelection::MedalsToCash)
      .op("RewardVideo", &GunSelection::RewardVideo)
      .op("UpdateAfterPurchase", &GunSelection::UpdateAfterPurchase)
      .op("Wait", &GunSelection::Wait)
      .op("WaitSome", &GunSelection::WaitSome)
      .op("WaitForCashAdded", &GunSelection::WaitForCashAdded);
}
LS_REGISTER_CLASS(GunSelection);
