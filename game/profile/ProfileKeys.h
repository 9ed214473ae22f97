#pragma once
// Every key of the player's profile, and the words some of them hold.
// Game code names keys only through these constants and builders.
#include <string>

namespace keys {

// Progression and mode. "mode" and "Mode" are different keys.
inline constexpr char kMissionMode[] = "mode";  // 1 rescue, 2 campaign, 3 night destroy
inline constexpr char kSquadMode[] = "Mode";    // 0 solo, 1 squad (menu choice only)
inline constexpr char kSelectedLevel[] = "SelectedLevel";
inline constexpr char kUnlockedLevel[] = "UnlockedLevel";              // mode 1
inline constexpr char kUnlockedLevelNight[] = "UnlockedLevelNM";       // mode 3
inline constexpr char kUnlockedLevelCampaign[] = "UnlockedLevel_com";  // mode 2

// Currencies and mission results.
inline constexpr char kCash[] = "Cash";
inline constexpr char kMedals[] = "Medals";
inline constexpr char kTotalCash[] = "TotalCash";
inline constexpr char kHeadShots[] = "HeadShots";
inline constexpr char kRated[] = "rated";

// Shop guns: "Gun" + n and its upgrade and silencer keys.
inline constexpr char kCurrentGun[] = "CurrentGun";
inline constexpr char kDamageLevel[] = "DamageLevel";
inline constexpr char kRangeLevel[] = "RangeLevel";
inline constexpr char kStabilityLevel[] = "StabilityLevel";
inline constexpr char kMagazinesLevel[] = "MagazinesLevel";
inline constexpr char kScopeLevel[] = "ScopeLevel";
inline constexpr char kSilenceActDeAct[] = "SilenceActDeAct";

// Inventory guns 1–7, in inventory order; index 0 is the starting sniper.
inline constexpr const char* kInventoryGuns[8] = {"",     "DoubleGun", "QK",      "ShotGun",
                                                  "Scar", "SMG3",      "Carbine", "HMG64"};
inline constexpr char kGrenade[] = "Grenade";
inline constexpr char kHealth[] = "Health";

// Settings, consent and advertising.
inline constexpr char kAccept[] = "accept";
inline constexpr char kAdsAccept[] = "AdsAccept";
inline constexpr char kSensitivity[] = "Sensitivity";
inline constexpr char kGameStoryHidden[] = "GS";
inline constexpr char kAdCash[] = "ad_cash";
inline constexpr char kReviveAdMode[] = "ReviveAd_mode";
inline constexpr char kPromotionUsed[] = "tovik";
inline constexpr char kAfterWipe[] = "Nos";

// Words that string flags hold.
inline constexpr char kUnlocked[] = "unlocked";  // inventory guns and the grenade
inline constexpr char kUnlock[] = "Unlock";      // inventory sniper upgrades

// "Gun" + n: shop gun n owned.
std::string Gun(int n);
// "Gun" + n + suffix, e.g. Gun(3, kDamageLevel) is "Gun3DamageLevel".
std::string Gun(int n, const char* suffix);

// Inventory sniper d (0–4) upgrades: "Sniper" followed by d written
// `times` times: 1 silencer, 2 scope, 3 range, 4 stability, 5 magazine,
// 6 damage ("Sniper3333" is sniper 3's stability upgrade).
enum class SniperUpgrade { Silencer = 1, Scope, Range, Stability, Magazine, Damage };
std::string Sniper(int d, SniperUpgrade upgrade);
// The switch of sniper d's bought silencer: "EnableDisable", "EnableDisable1" … "EnableDisable4".
std::string SniperSilencerSwitch(int d);

}  // namespace keys
