/*
 * Turns a finished objective into a message on screen, a sound and, two seconds later, the end of
 * the mission. Start reads the selected level once, and ObjectiveCompleted picks its text by that
 * number before handing over to playSound, which schedules completeLevel. The two static lookups
 * keep no state, so they work for a level number without any instance.
 */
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

// The case groups match those of TaskOf, so a level added here needs its task there too. Level 7,
// for example, has no case and gives null, which ObjectiveCompleted tests before it touches the
// label.
const char* LevelCheckPoints::MessageOf(int level) {
  switch (level) {
    case 0:
      return "Bar Found";
    case 1:
      return "Bar Attendant Found";
    case 2:
    case 6:
      return "Key Found";
    case 3:
    case 4:
      return "All Zombies Killed";
    case 5:
      return "Map Found";
    case 11:
      return "Top Entrance Key Found";
    default:
      return nullptr;
  }
}

std::string LevelCheckPoints::TaskOf(int level) {
  switch (level) {
    case 0:
      return "Find the bar";
    case 1:
      return "Find the bar attendant";
    case 2:
    case 6:
      return "Find the key";
    case 3:
    case 4:
      return "Kill all the enemies";
    case 5:
      return "Find the map";
    case 11:
      return "Find the top entrance key";
    default:
      return "Reach your target";
  }
}

void LevelCheckPoints::ObjectiveCompleted() {
  const char* message = MessageOf(selectedLevel);
  if (message && Objective) Objective->text = message;
  playSound();
}

void LevelCheckPoints::playSound() {
  if (ObjectiveComplete) ObjectiveComplete->SetActive(true);
  if (checkpointSound) checkpointSound->PlayOneShot(ObjectiveCompleteSound.get());
  // The delay leaves the message up for two seconds before the mission completes. The method is
  // named by a string, so renaming completeLevel means changing it here and in Describe.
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
