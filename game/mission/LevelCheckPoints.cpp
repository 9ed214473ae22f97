#include "game/mission/LevelCheckPoints.h"

#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/mission/GamePlay.h"
#include "game/profile/ProfileKeys.h"

using ls::PrefStore;

void LevelCheckPoints::Start() {
  checkpointSound = object()->GetComponent<ls::AudioSource>();
  selectedLevel = PrefStore::GetInt(keys::kSelectedLevel);
}

void LevelCheckPoints::ObjectiveCompleted() {
  const char* message = nullptr;
  switch (selectedLevel) {
    case 0:
      message = "Bar Found";
      break;
    case 1:
      message = "Bar Attendant Found";
      break;
    case 2:
    case 6:
      message = "Key Found";
      break;
    case 3:
    case 4:
      message = "All Zombies Killed";
      break;
    case 5:
      message = "Map Found";
      break;
    case 11:
      message = "Top Entrance Key Found";
      break;
    default:
      break;  // the label keeps its text
  }
  if (message && Objective) Objective->text = message;
  playSound();
}

void LevelCheckPoints::playSound() {
  if (ObjectiveComplete) ObjectiveComplete->SetActive(true);
  if (checkpointSound) checkpointSound->PlayOneShot(ObjectiveCompleteSound.get());
  Invoke("completeLevel", 2.0f);
}

void LevelCheckPoints::completeLevel() {
  if (game) game->LevelCompleteWait();
}

void LevelCheckPoints::Describe(ls::ClassBuilder<LevelCheckPoints>& c) {
  c("checkpointSound", &LevelCheckPoints::checkpointSound)(
      "ObjectiveCompleteSound", &LevelCheckPoints::ObjectiveCompleteSound)(
      "selectedLevel", &LevelCheckPoints::selectedLevel)("Objective", &LevelCheckPoints::Objective)(
      "ObjectiveComplete", &LevelCheckPoints::ObjectiveComplete)("game", &LevelCheckPoints::game)
      .op("ObjectiveCompleted", &LevelCheckPoints::ObjectiveCompleted)
      .op("playSound", &LevelCheckPoints::playSound)
      .op("completeLevel", &LevelCheckPoints::completeLevel);
}
LS_REGISTER_CLASS(LevelCheckPoints);