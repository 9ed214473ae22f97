#pragma once
// Builders of the scenes, one file each.
#include "engine/Scene.h"

namespace content {

void BuildRescueMissions(ls::Scene& scene);  // "GamePlay"
void BuildCampaign(ls::Scene& scene);        // "ComaignMode"
void BuildPendingScreen(ls::Scene& scene);   // a screen still to come
void BuildPrivacyGate(ls::Scene& scene);     // "PrivacyPolicy", with the ad mediator
void BuildProvingGround(ls::Scene& scene);

// The rifles' bullet of bullet time, an inactive template in the scene.
ls::SceneObject& BuildBulletTemplate(ls::Scene& scene);

}  // namespace content
