/*
 * Drives the parts of a mission that react to the player's position or to a panel button. Trigger
 * volumes advance the waypoint route, fire configured events or add time, while the bomb panel
 * counts time in Update once a button has set one of its flags. The objective and the bomb panel
 * report completion onward, to the mission controller and to configured events. The revive buttons
 * only store a mode and request a video; the revival itself is not done here.
 */
#include "game/mission/Objectives.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/ads/PellanKorvAds.h"
#include "game/mission/GamePlay.h"
#include "game/profile/ProfileKeys.h"

using ls::PrefStore;

namespace {

bool Tagged(const ls::Collider& c, const char* tag) {
  return c.object() && c.object()->CompareTag(tag);
}

}  // namespace

// ---------------------------------------------------------------------------
void CheckPoints::Start() {
  selectedLevel = PrefStore::GetInt(keys::kSelectedLevel);
  tempWay.clear();
  Waypoint.clear();
  // A level outside the table, or one with an empty slot, has no route: length stays 0 and Update
  // returns at its first test.
  if (selectedLevel < 0 || size_t(selectedLevel) >= WayPoints.size() ||
      !WayPoints[size_t(selectedLevel)])
    return;
  ls::SceneObject* root = WayPoints[size_t(selectedLevel)].get();
  // The root is switched on before the walk, because its children count as active in the hierarchy
  // only while it is active itself.
  root->SetActive(true);
  root->ForEachInTree([&](ls::SceneObject& o) {
    // The root is taken whatever its state, so tempWay has at least one entry and the begin() + 1
    // below is valid. That line drops the first entry, so it counts on the root being visited
    // first. A root with three active descendants gives four entries here and a length of 3.
    if (&o == root || o.activeInHierarchy()) tempWay.emplace_back(&o);
  });
  Waypoint.assign(tempWay.begin() + 1, tempWay.end());
  length = int(Waypoint.size());
}

void CheckPoints::Update() {
  // Once the last waypoint is taken, currentWayPoint equals length and the arrow keeps its last
  // heading.
  if (currentWayPoint >= length || !Arrow) return;
  ls::SceneObject* next = Waypoint[size_t(currentWayPoint)].get();
  if (!next) return;
  const glm::vec3 target = next->transform().position();
  // The target is given the arrow's own height, so the arrow turns sideways but does not tilt up
  // or down.
  Arrow->transform().LookAt({target.x, Arrow->transform().position().y, target.z});
}

void CheckPoints::OnTriggerEnter(ls::Collider& other) {
  if (!Tagged(other, "waypoint")) return;
  // With three waypoints, touching the first enables the collider of index 1, and touching the
  // last enables nothing. The order of the route rests on later waypoints having their colliders
  // disabled in the scene, as the touched object is not compared with the current one.
  if (currentWayPoint < length - 1)
    if (ls::SceneObject* following = Waypoint[size_t(currentWayPoint) + 1].get())
      if (auto* box = following->GetComponent<ls::Collider>()) box->SetEnabled(true);
  ls::Destroy(other.object());
  ++currentWayPoint;
}

void CheckPoints::Describe(ls::ClassBuilder<CheckPoints>& c) {
  c("WayPoints", &CheckPoints::WayPoints)("tempWay", &CheckPoints::tempWay)(
      "Waypoint", &CheckPoints::Waypoint)("Arrow", &CheckPoints::Arrow)(
      "selectedLevel", &CheckPoints::selectedLevel)(
      "currentWayPoint", &CheckPoints::currentWayPoint)("length", &CheckPoints::length);
}
LS_REGISTER_CLASS(CheckPoints);

// ---------------------------------------------------------------------------
void CheckPtEvents::OnTriggerEnter(ls::Collider& other) {
  if (Tagged(other, "Player")) checkPtEvent.Invoke();
}

void CheckPtEvents::Describe(ls::ClassBuilder<CheckPtEvents>&) {}
LS_REGISTER_CLASS(CheckPtEvents);

// ---------------------------------------------------------------------------
void LevelCheckPoints::Start() {
  checkpointSound = object()->GetComponent<ls::AudioSource>();
  selectedLevel = PrefStore::GetInt(keys::kSelectedLevel);
}

// The level decides only the text; the sound, the panel and the delayed completion follow for
// levels without a message as well.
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

// ---------------------------------------------------------------------------
void TimeAdded::Awake() {
  GP = ls::FindObjectOfType<GamePlay>(true);
}

void TimeAdded::OnTriggerEnter(ls::Collider& other) {
  if (!Tagged(other, "Player") || vari) return;
  // Set before the destroy call so that a further trigger event, arriving while the object still
  // exists, cannot add the minute twice. A countdown at 40 seconds goes to 100.
  vari = true;
  if (GP) GP->totaltime += 60.0f;
  ls::Destroy(object());
}

void TimeAdded::Describe(ls::ClassBuilder<TimeAdded>& c) {
  c("GP", &TimeAdded::GP)("vari", &TimeAdded::vari);
}
LS_REGISTER_CLASS(TimeAdded);

// ---------------------------------------------------------------------------
void BombHandler::Awake() {
  instance = this;
}

// Supplies the panel's parts from code. Any of them may be null, since each use tests its
// reference first.
void BombHandler::Configure(ls::SceneObject* panel, ls::Image* ring, ls::SceneObject* planting,
                            ls::SceneObject* defusing) {
  bombPanel = panel;
  bombSlider = ring;
  plantingText = planting;
  diffusingText = defusing;
}

// Opens the panel with the matching caption but starts no timing; that waits for BombButtonCall to
// set a flag.
void BombHandler::ShowBombPlanting(bool planting) {
  if (planting) {
    if (plantingText) plantingText->SetActive(true);
  } else if (diffusingText) {
    diffusingText->SetActive(true);
  }
  if (bombPanel) bombPanel->SetActive(true);
}

void BombHandler::BombButtonCall(bool isPlanting) {
  if (isPlanting)
    bombPlantimg = true;
  else
    bombDiffusing = true;
}

void BombHandler::Update() {
  // Shared by both actions, which differ in duration and in the event they fire. The ring shows
  // the elapsed share: 2 seconds into a total of 5 fills it to 0.4.
  auto progress = [this](float total, ls::ConfiguredEvent& done) {
    bumbtimeCounter += ls::Time::deltaTime;
    if (bombSlider) bombSlider->fillAmount = bumbtimeCounter / total;
    if (bumbtimeCounter >= total) {
      // Both flags are cleared before the event fires, so the next Update does not complete the
      // action again and a handler is free to start another.
      bombPlantimg = bombDiffusing = false;
      if (bombPanel) bombPanel->SetActive(false);
      done.Invoke();
    }
  };
  // Defusing takes precedence if both flags are set, so a single frame's time is not counted
  // twice.
  if (bombDiffusing)
    progress(bombDiffuseTime, onDiffuseComplete);
  else if (bombPlantimg)
    progress(bombPlantingTime, onPlantComplete);
}

void BombHandler::Describe(ls::ClassBuilder<BombHandler>& c) {
  c.classWide("instance", &BombHandler::instance)("bombPanel", &BombHandler::bombPanel)(
       "bombSlider", &BombHandler::bombSlider)("bombPlantingTime", &BombHandler::bombPlantingTime)(
       "plantingText", &BombHandler::plantingText)("diffusingText", &BombHandler::diffusingText)(
       "bombDiffuseTime", &BombHandler::bombDiffuseTime)("bumbtimeCounter",
                                                         &BombHandler::bumbtimeCounter)(
       "bombPlantimg", &BombHandler::bombPlantimg)("bombDiffusing", &BombHandler::bombDiffusing)
      .op("ShowBombPlanting", &BombHandler::ShowBombPlanting)
      .op("BombButtonCall", &BombHandler::BombButtonCall);
}
LS_REGISTER_CLASS(BombHandler);

// ---------------------------------------------------------------------------
void Revive::OnEnable() {
  // Refills the ring each time the offer is enabled, so it does not reopen showing an earlier
  // countdown.
  if (reviveSlider) reviveSlider->fillAmount = 1.0f;
}

void Revive::Ask(int mode) {
  // The mode is stored before the video is requested, so it is already in place when the outcome
  // is handled. Each button passes its own number, and without an ad mediator the number is stored
  // but no video is asked for.
  PrefStore::SetInt(keys::kReviveAdMode, mode);
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->CallPellan_Korv_RewardeVideo(true, false);
}

void Revive::ReviveAd() {
  Ask(2);
}
void Revive::Revive_OnFail() {
  Ask(1);
}
void Revive::Revive_OnFail_night() {
  Ask(3);
}

void Revive::Describe(ls::ClassBuilder<Revive>& c) {
  c("failbox", &Revive::failbox)("reviveimg", &Revive::reviveimg)(
      "reviveSlider", &Revive::reviveSlider)("second", &Revive::second)
      .op("ReviveAd", &Revive::ReviveAd)
      .op("Revive_OnFail", &Revive::Revive_OnFail)
      .op("Revive_OnFail_night", &Revive::Revive_OnFail_night);
}
LS_REGISTER_CLASS(Revive);
