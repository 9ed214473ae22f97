// A screen of the build table that is not built yet: it says so, so that the
// build positions the game loads by hold from the start.
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Ui.h"

namespace content {

void BuildPendingScreen(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  canvas.CreateChild("Notice").AddComponent<ls::Label>()->text = scene.name() + " is not built yet";
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
