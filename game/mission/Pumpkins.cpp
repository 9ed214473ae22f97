/*
 * Runs a repeating timer that spawns objects and, on its first expiry, also plays a cut scene.
 * Each SpawnPumpkins run waits, acts once, shortens the interval and starts its successor; i, time
 * and Done carry the state from one run to the next. OffCutScene or Skip puts the scene back
 * through EndCutScene.
 */
#include "game/mission/Pumpkins.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Register.h"

void Pumpkins::Start() {
  i = 0;
  startTime = time;
  if (CallOnStart) CallSpawnPumkins();
}

void Pumpkins::CallSpawnPumkins() {
  StartSequence("SpawnPumpkins");
}

// With time at 60 the waits are 60, 45, 30, 15 and 15 seconds, so the spawns fall at 60, 105, 135,
// 150 and 165 seconds.
ls::TimedSequence Pumpkins::SpawnPumpkins() {
  co_await ls::WaitSeconds(time);
  if (Done) {
    if (Enemies) Enemies->SetActive(false);
    if (UIPanel) UIPanel->SetActive(false);
    if (playerCharacter) playerCharacter->invulnerable = true;
    if (CutScene) CutScene->SetActive(true);
    // Cleared so that later runs only spawn.
    Done = false;
    StartSequence("OffCutScene");
  }
  if (i <= 4 && size_t(i) < pumpkins.size() && size_t(i) < Positions.size()) {
    ls::SceneObject* templ = pumpkins[size_t(i)].get();
    ls::SceneObject* point = Positions[size_t(i)].get();
    if (templ && point)
      ls::Instantiate(*templ, point->transform().position(), transform().rotation());
    // Counts even when the template or point is missing, so an empty entry uses up its turn and
    // does not block the next one.
    ++i;
    ls::Log::Write("i :" + std::to_string(i));
  }
  if (time > 15.0f) time -= 15.0f;
  // Stop this run and start the next: it waits the new interval.
  StopSequence("SpawnPumpkins");
  StartSequence("SpawnPumpkins");
}

ls::TimedSequence Pumpkins::OffCutScene() {
  co_await ls::WaitSeconds(20.0);
  EndCutScene();
}

void Pumpkins::Skip() {
  EndCutScene();
}

void Pumpkins::EndCutScene() {
  if (Enemies) Enemies->SetActive(true);
  if (UIPanel) UIPanel->SetActive(true);
  if (playerCharacter) playerCharacter->invulnerable = false;
  if (CutScene) CutScene->SetActive(false);
}

void Pumpkins::Describe(ls::ClassBuilder<Pumpkins>& c) {
  c("CallOnStart", &Pumpkins::CallOnStart)("pumpkins", &Pumpkins::pumpkins)(
      "Positions", &Pumpkins::Positions)("i", &Pumpkins::i)("time", &Pumpkins::time)(
      "startTime", &Pumpkins::startTime)("CutScene", &Pumpkins::CutScene)("Done", &Pumpkins::Done)(
      "playerCharacter", &Pumpkins::playerCharacter)("UIPanel", &Pumpkins::UIPanel)(
      "Enemies", &Pumpkins::Enemies)
      .op("CallSpawnPumkins", &Pumpkins::CallSpawnPumkins)
      .op("Skip", &Pumpkins::Skip)
      .op("SpawnPumpkins", &Pumpkins::SpawnPumpkins)
      .op("OffCutScene", &Pumpkins::OffCutScene);
}
LS_REGISTER_CLASS(Pumpkins);
