/*
 * Builds a camera object that looks at a focus object, keeps it switched off until something plays
 * it, and wires two endings to one operation of its cutScene: the timeline running out and the
 * skip button. The focus is a sibling of the view rather than a child, so the camera can circle it
 * or close in on it without carrying it along.
 */
#include "content/prefabs/CutScene.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "game/controls/CamRotate.h"

namespace content {

CutScene BuildCutScene(ls::SceneObject& parent, std::string name, glm::vec3 from, glm::vec3 at,
                       const char* operation, float length, const CutSceneCast& cast,
                       CutSceneMotion motion) {
  CutScene built;
  ls::SceneObject& focus = parent.CreateChild(name + " Focus");
  focus.transform().localPosition = at;
  ls::SceneObject& view = parent.CreateChild(std::move(name));
  built.view = &view;
  view.AddComponent<ls::Camera>()->depth = 1;
  view.transform().localPosition = from;
  // LookAt gets the focus's world position, so both objects must be placed first.
  view.transform().LookAt(focus.transform().position());
  view.SetActive(false);
  auto* camera_motion = view.AddComponent<CamRotate>();
  camera_motion->RotateAroundObject = &focus;
  if (motion == CutSceneMotion::Orbit) {
    camera_motion->RotateObject = true;
    camera_motion->speed = kCutSceneOrbitSpeed;
    camera_motion->RotateAxis = {0, 1, 0};
  } else {
    camera_motion->MoveObject = true;
    camera_motion->Offset = (at - from) * 0.5f;  // the goal: halfway in
    // Half the distance spread over the length: 20 units in 5 seconds gives 2. The floor of 1
    // keeps a zero length from dividing by zero.
    camera_motion->followSpeed = glm::length(at - from) * 0.5f / std::max(length, 1.0f);
  }

  auto* cut = view.AddComponent<cutScene>();
  built.cut = cut;
  cut->cutscene = &view;
  cut->CamUi = cast.missionScreen;
  cut->MainCanvas = cast.mainCanvas;
  cut->Soldier = cast.soldier;
  cut->audioSource = view.AddComponent<ls::AudioSource>();
  cut->first = ls::AudioClip::Create("voice-captain", 1.8f, 330.0f);
  cut->second = ls::AudioClip::Create("voice-base", 1.4f, 294.0f);
  built.timeline = view.AddComponent<ls::Timeline>();
  built.timeline->duration = length;
  built.timeline->onFinished.Add(cut, operation);

  ls::SceneObject& overlay = view.CreateChild("Canvas");
  overlay.AddComponent<ls::Canvas>();
  built.skip = AddButton(overlay, "SkipBtn", "Skip");
  built.skip->onClick.Add(cut, operation);
  // Clear of the mission screen's read-outs.
  Place(*built.skip->object(), {0.5f, 1}, {0.5f, 1}, {0, -24});
  return built;
}

}  // namespace content
