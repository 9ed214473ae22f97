// A screen of the build table that is not built yet: it says so, so that the
// build positions the game loads by hold from the start, and offers a way on
// so that a player who reaches it (the result's "Main menu", say) is not
// stuck: the day missions at the highest level unlocked, or quitting.
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "game/ui/ScreenToCome.h"

namespace content {

void BuildPendingScreen(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  auto* actions = canvas.AddComponent<ScreenToCome>();
  ls::SceneObject& notice = canvas.CreateChild("Notice");
  Place(notice, {0.5f, 0.45f}, {0.5f, 0.45f});
  AddLabel(notice, "Text", scene.name() + " is not built yet");
  AddButton(notice, "RescueBtn", "Rescue missions")->onClick.Add(actions, "PlayRescue");
  AddButton(notice, "CampaignBtn", "Campaign")->onClick.Add(actions, "PlayCampaign");
  AddButton(notice, "QuitBtn", "Quit")->onClick.Add(actions, "Quit");
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
