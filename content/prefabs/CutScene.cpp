#include "content/prefabs/CutScene.h"

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "engine/Camera.h"

namespace content {

CutScene BuildCutScene(ls::SceneObject& parent, std::string name, glm::vec3 from, glm::vec3 at,
                       const char* operation, float length, const CutSceneCast& cast) {
  CutScene built;
  ls::SceneObject& view = parent.CreateChild(std::move(name));
  built.view = &view;
  view.AddComponent<ls::Camera>()->depth = 1;
  view.transform().localPosition = from;
  view.transform().LookAt(at);
  view.SetActive(false);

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
