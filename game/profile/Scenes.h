#pragma once
// The game's scenes by name and build position.

namespace scenes {

inline constexpr char kPrivacyPolicy[] = "PrivacyPolicy";
inline constexpr char kMainMenu[] = "MainMenu";
inline constexpr char kLevelSelection[] = "LevelSelection 1";
inline constexpr char kSniperShop[] = "SniperShop";
inline constexpr char kInventory[] = "Inventory";
inline constexpr char kGamePlay[] = "GamePlay";
inline constexpr char kCampaign[] = "ComaignMode";
inline constexpr char kGamePlayNight[] = "GamePlayNM";

// Build positions, in the order of the build table.
inline constexpr const char* kBuildOrder[] = {kPrivacyPolicy, kMainMenu,     kLevelSelection,
                                              kSniperShop,    kInventory,    kGamePlay,
                                              kCampaign,      kGamePlayNight};
inline constexpr int kSceneCount = 8;
// The scene that follows the privacy gate.
inline constexpr int kAfterPrivacyGate = 1;

}  // namespace scenes
