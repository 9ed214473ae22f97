// A screen of the build table that is not built yet: it says so, so that the
// build positions the game loads by hold from the start, and offers a way on
// so that a player who reaches it (the result's "Main menu", say) is not
// stuck: the day missions at the highest level unlocked, or quitting.
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Ui.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"

namespace content {

// What the notice's buttons do.
class ScreenToCome : public ls::Behaviour {
 public:
  void PlayRescue() { Play(progression::kRescue); }
  void PlayCampaign() { Play(progression::kCampaign); }
  void Quit() { ls::Application::Quit(); }
  static void Describe(ls::ClassBuilder<ScreenToCome>& c) {
    c.op("PlayRescue", &ScreenToCome::PlayRescue)
        .op("PlayCampaign", &ScreenToCome::PlayCampaign)
        .op("Quit", &ScreenToCome::Quit);
  }

 private:
  // As the level selection will: the mode, its highest unlocked level, its scene.
  static void Play(int mode) {
    ls::PrefStore::SetInt(keys::kMissionMode, mode);
    progression::ChooseLevel(mode, ls::PrefStore::GetInt(progression::UnlockKey(mode)));
    ls::Engine::Get().LoadScene(progression::SceneFor(mode));
  }
};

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

using content::ScreenToCome;
LS_REGISTER_CLASS(ScreenToCome);
