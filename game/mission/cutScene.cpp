/*
 * Moves a mission between its cut scenes and play. Skip and SkipSecond give control to whichever
 * controller the scene has and then restore the canvas, the interface and the cut scene object;
 * LevelComplete reports to the day controller only. The controllers are found in Start, or earlier
 * if a skip comes first. SetIdle and Firstlevel are independent of this and run the timed voice
 * clips and hints.
 */
#include "game/mission/cutScene.h"

#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/mission/GamePlay.h"
#include "game/mission/Pumpkins.h"
#include "game/profile/ProfileKeys.h"

namespace {

void StopAnimation(const ls::Ref<ls::SceneObject>& hint) {
  if (ls::SceneObject* o = hint.get())
    if (auto* animation = o->GetComponent<ls::UiAnimation>()) animation->Stop();
}

}  // namespace

// Time is set running again here, in case the scene was entered with timeScale at zero.
void cutScene::Start() {
  ls::Time::timeScale = 1.0f;
  FindControllers();
}

void cutScene::FindControllers() {
  GP = ls::FindObjectOfType<GamePlay>(true);
  GPNM = MissionController::Loaded(MissionController::Kind::Night);
}

// The day controller wins when both are found. The result is null when there is neither, so
// callers test it.
MissionController* cutScene::Mission() {
  // A skip in the scene's first frame comes before this cut scene's first
  // update: find the controllers now.
  if (!GP && !GPNM) FindControllers();
  if (GamePlay* day = GP.get()) return day;
  return GPNM.get();
}

void cutScene::Skip() {
  if (MissionController* mission = Mission()) mission->StartGame();
  if (MainCanvas) MainCanvas->renderMode = ls::RenderMode::overlay;
  if (CamUi) CamUi->SetActive(true);
  if (cutscene) cutscene->SetActive(false);
  // Level 9 alone hides the soldier once its opening is over.
  if (ls::PrefStore::GetInt(keys::kSelectedLevel) == 9 && Soldier) Soldier->SetActive(false);
}

void cutScene::SkipSecond() {
  if (MainCanvas) MainCanvas->renderMode = ls::RenderMode::overlay;
  if (MissionController* mission = Mission()) mission->OffSmallCutScene();
  if (CamUi) CamUi->SetActive(true);
  if (cutscene) cutscene->SetActive(false);
}

void cutScene::LevelComplete() {
  // Uses GP directly and not Mission(), so a night controller is never told of completion here.
  if (GamePlay* day = GP.get()) day->LevelCompleteWait();  // the day's final cut scene
  object()->SetActive(false);
}

// ab lets the voice clips start once for this object; later calls do nothing.
void cutScene::SetIdle() {
  if (ab) return;
  ab = true;
  StartSequence("Starting");
}

ls::TimedSequence cutScene::Starting() {
  if (audioSource) audioSource->PlayOneShot(first.get());
  // The second clip waits for the length of the first, so the two do not overlap.
  co_await ls::WaitForClip(first.get());
  if (audioSource) audioSource->PlayOneShot(second.get());
}

// The aim hint appears at 2 seconds. At 4 seconds its animation stops and the shoot hint appears,
// and at 6 seconds that one stops too. Both texts stay visible, since only their animations are
// stopped.
ls::TimedSequence cutScene::Firstlevel() {
  co_await ls::WaitSeconds(2.0);
  if (aimText) aimText->SetActive(true);
  co_await ls::WaitSeconds(2.0);
  StopAnimation(aimText);
  if (shootText) shootText->SetActive(true);
  co_await ls::WaitSeconds(2.0);
  StopAnimation(shootText);
}

void cutScene::Describe(ls::ClassBuilder<cutScene>& c) {
  c("GP", &cutScene::GP)("GPNM", &cutScene::GPNM)("pumkins", &cutScene::pumkins)(
      "cutscene", &cutScene::cutscene)("CamUi", &cutScene::CamUi)(
      "MainCanvas", &cutScene::MainCanvas)("Soldier", &cutScene::Soldier)(
      "audioSource", &cutScene::audioSource)("first", &cutScene::first)(
      "second", &cutScene::second)("animator", &cutScene::animator)(
      "animator1", &cutScene::animator1)("rotator", &cutScene::rotator)(
      "aimText", &cutScene::aimText)("shootText", &cutScene::shootText)("ab", &cutScene::ab)
      .op("Skip", &cutScene::Skip)
      .op("SkipSecond", &cutScene::SkipSecond)
      .op("LevelComplete", &cutScene::LevelComplete)
      .op("SetIdle", &cutScene::SetIdle)
      .op("Starting", &cutScene::Starting)
      .op("Firstlevel", &cutScene::Firstlevel);
}
LS_REGISTER_CLASS(cutScene);
