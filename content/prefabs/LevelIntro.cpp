#include "content/prefabs/LevelIntro.h"

#include "content/scenes/Pieces.h"
#include "engine/Ui.h"
#include "game/ui/AutoDisable.h"
#include "game/ui/AutoEnable.h"
#include "game/ui/BlastRefHolder.h"

namespace content {
namespace {

ls::SceneObject& Hint(ls::SceneObject& parent, std::string name, std::string text) {
  ls::Label* label = AddLabel(parent, std::move(name), std::move(text));
  label->object()->AddComponent<ls::UiAnimation>();  // pulses until the next hint
  label->object()->SetActive(false);
  return *label->object();
}

AutoEnable* ShowLater(ls::SceneObject& on, ls::SceneObject& target, float seconds) {
  auto* stage = on.AddComponent<AutoEnable>();
  stage->enableDelay = seconds;
  stage->enablObject = &target;
  return stage;
}

}  // namespace

LevelIntro BuildLevelIntro(ls::SceneObject& screen, const std::vector<ls::SceneObject*>& openings,
                           const std::vector<std::string>& captions) {
  LevelIntro intro;
  ls::SceneObject& root = screen.CreateChild("LevelIntro");
  Place(root, {0.5f, 0.66f}, {0.5f, 0.5f});  // below the sight, clear of the briefing
  intro.root = &root;
  auto* register_of_notes = root.AddComponent<BlastRefHolder>();
  for (size_t level = 0; level < openings.size(); ++level) {
    ls::SceneObject& note = root.CreateChild("Level " + std::to_string(level + 1));
    AddLabel(note, "Caption", level < captions.size() ? captions[level] : "");
    note.SetActive(false);
    intro.notes.push_back(&note);
    register_of_notes->DisableObjects.push_back(&note);
    // The opening hands over by switching itself off: the note shows then.
    auto* show = openings[level]->AddComponent<AutoEnable>();
    show->enableType = EnableType::OnDeactivate;
    show->enablObject = &note;
  }
  if (!intro.notes.empty()) {
    ls::SceneObject& first = *intro.notes[0];
    intro.aimText = &Hint(first, "AimText", "With a rifle, hold Zoom to aim through the scope");
    intro.shootText = &Hint(first, "ShootText", "Press Fire to shoot");
    ShowLater(first, *intro.aimText, kAimHintDelay);
    ShowLater(first, *intro.shootText, kShootHintDelay);
  }
  // Switched on with the mission screen: the note of the level being played
  // goes after its time.
  root.AddComponent<AutoDisable>()->disableDelay = kLevelNoteSeconds;
  return intro;
}

}  // namespace content
