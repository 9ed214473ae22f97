/*
 * Pairs each scene name with the function that builds the scene, making a new table on every call.
 * Rows keep the order written here, so inserting one shifts the position of those after it.
 */
#include "content/BuildTable.h"

#include "content/scenes/Scenes.h"
#include "game/profile/Scenes.h"

namespace content {

std::vector<ls::SceneEntry> BuildTable() {
  return {
      {scenes::kPrivacyPolicy, BuildPrivacyGate},
      {scenes::kMainMenu, BuildMainMenu},
      {scenes::kLevelSelection, BuildLevelSelection},
      {scenes::kSniperShop, BuildSniperShop},
      {scenes::kInventory, BuildInventory},
      {scenes::kGamePlay, BuildRescueMissions},
      {scenes::kCampaign, BuildCampaign},
      {scenes::kGamePlayNight, BuildNightMissions},
      {kProvingGround, BuildProvingGround},
      {kPellanOnly, BuildPellanOnly},
      {kKorvOnly, BuildKorvOnly},
  };
}

}  // namespace content
