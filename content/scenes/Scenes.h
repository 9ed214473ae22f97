#pragma once
// Builders of the scenes, one file each.
#include <string>

#include "engine/Scene.h"

namespace content {

void BuildRescueMissions(ls::Scene& scene);  // "GamePlay"
void BuildCampaign(ls::Scene& scene);        // "ComaignMode"
void BuildNightMissions(ls::Scene& scene);   // "GamePlayNM"
void BuildPrivacyGate(ls::Scene& scene);     // "PrivacyPolicy", with the ad mediator
void BuildMainMenu(ls::Scene& scene);        // "MainMenu"
void BuildLevelSelection(ls::Scene& scene);  // "LevelSelection 1"
void BuildProvingGround(ls::Scene& scene);
void BuildPellanOnly(ls::Scene& scene);     // "PellanOnly", network P's caller alone
void BuildKorvOnly(ls::Scene& scene);       // "KorvOnly", network K's shell alone
void BuildSniperShop(ls::Scene& scene);     // "SniperShop"
void BuildInventory(ls::Scene& scene);      // "Inventory"

// The rifles' bullet of bullet time, an inactive template in the scene.
ls::SceneObject& BuildBulletTemplate(ls::Scene& scene);

// The menus' background music, an inactive template tagged "sound" that
// the menus copy when no music object is playing yet.
ls::SceneObject& BuildMenuMusicTemplate(ls::Scene& scene);
// A dialog of the menus: a window of its own in the middle, hidden at first.
ls::SceneObject& MenuDialog(ls::SceneObject& parent, std::string name);

}  // namespace content
