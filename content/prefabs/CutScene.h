#pragma once
// A cut scene of a mission: a camera over the player's that looks at a
// place, a skip control on a canvas of its own, and a cutScene that hands
// over to play (or ends the mission) when skipped or when its time is up.
#include <string>

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "engine/Timeline.h"
#include "engine/Ui.h"
#include "game/mission/cutScene.h"

namespace content {

// What every cut scene of a mission switches between: the mission screen
// (shown once play starts) and the soldier that the last level's end shows.
struct CutSceneCast {
  ls::SceneObject* missionScreen = nullptr;  // "CamUi"
  ls::Canvas* mainCanvas = nullptr;          // its canvas
  ls::SceneObject* soldier = nullptr;
};

struct CutScene {
  ls::SceneObject* view = nullptr;  // hidden until played
  cutScene* cut = nullptr;
  ls::Timeline* timeline = nullptr;
  ls::Button* skip = nullptr;  // "Canvas/SkipBtn"
};

// How the camera of a cut scene moves while it plays.
enum class CutSceneMotion {
  Orbit,     // circles the place it looks at, slowly
  Approach,  // closes in on it, halfway
};
inline constexpr float kCutSceneOrbitSpeed = 6.0f;  // degrees per second

// A cut scene at `from` looking at `at`, ended by the cutScene's `operation`
// ("Skip", "SkipSecond", "LevelComplete") after `length` seconds or a skip.
// The place it looks at is a sibling "<name> Focus" that the camera's
// CamRotate turns about or closes in on.
CutScene BuildCutScene(ls::SceneObject& parent, std::string name, glm::vec3 from, glm::vec3 at,
                       const char* operation, float length, const CutSceneCast& cast,
                       CutSceneMotion motion = CutSceneMotion::Orbit);

}  // namespace content
