#pragma once
// The dialogs of the mission screen, all hidden at first: pause, level
// complete (rescue and campaign), game complete, time over, level failed
// (with the revive offer), the chase failed and the rate-us request. Their
// buttons call the mission controller's operations by name.
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace content {

struct MissionPanels {
  ls::SceneObject* pause = nullptr;  // "PausePanel"
  ls::Label* pauseStory = nullptr;
  ls::SceneObject* complete = nullptr;  // "LevelComplete"
  ls::Label* reward = nullptr;
  ls::Label* headShots = nullptr;
  ls::Label* total = nullptr;
  ls::SceneObject* doubleReward = nullptr;      // the button that doubles the reward
  ls::SceneObject* completeCampaign = nullptr;  // "LevelCompleteCampaign"
  ls::Label* campaignReward = nullptr;          // its own reward and cash
  ls::Label* campaignTotal = nullptr;
  ls::SceneObject* gameComplete = nullptr;  // "GameComplete"
  ls::SceneObject* timeOver = nullptr;      // "TimeOver"
  ls::SceneObject* failed = nullptr;        // "LevelFailed"
  ls::Label* reviveText = nullptr;          // the revive offer's countdown
  ls::Image* reviveRing = nullptr;
  ls::SceneObject* chaseFailed = nullptr;  // "ChaseFailed"
  ls::SceneObject* rateUs = nullptr;       // "RateUs"
};

// The panels on `canvas`, in that order, their buttons calling `mission`.
// Both buttons of the revive offer call `revive_operation` of its Revive
// when one is given (the night's "Revive_OnFail_night").
MissionPanels BuildMissionPanels(ls::SceneObject& canvas, ls::Component* mission,
                                 const char* revive_operation = nullptr);

}  // namespace content
