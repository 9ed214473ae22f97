/*
 * Fills a ring over time while a bomb is planted or defused and fires an event once it is full.
 * Configure hands in the panel's parts, ShowBombPlanting opens the panel, and BombButtonCall
 * raises one of two flags. Update then advances the counter for the flag that is up.
 */
#include "game/mission/BombHandler.h"

#include "engine/Register.h"
#include "engine/Time.h"
#include "engine/Ui.h"

void BombHandler::Awake() {
  instance = this;
}

void BombHandler::Configure(ls::SceneObject* panel, ls::Image* ring, ls::SceneObject* planting,
                            ls::SceneObject* defusing) {
  bombPanel = panel;
  bombSlider = ring;
  plantingText = planting;
  diffusingText = defusing;
}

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
  auto progress = [this](float total, ls::ConfiguredEvent& done) {
    bumbtimeCounter += ls::Time::deltaTime;
    // The ring shows the share done: 2.5 of 5 seconds gives 0.5.
    if (bombSlider) bombSlider->fillAmount = bumbtimeCounter / total;
    if (bumbtimeCounter >= total) {
      // Both flags drop before the event fires, so a listener that calls BombButtonCall keeps the
      // flag it raises.
      bombPlantimg = bombDiffusing = false;
      if (bombPanel) bombPanel->SetActive(false);
      done.Invoke();
    }
  };
  // Defusing goes first if both flags are up.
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
