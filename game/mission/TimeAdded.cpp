/*
 * Adds 60 seconds to the day mission's countdown when the player touches the object, then destroys
 * it.
 */
#include "game/mission/TimeAdded.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "game/mission/GamePlay.h"

void TimeAdded::Awake() {
  GP = ls::FindObjectOfType<GamePlay>(true);
}

void TimeAdded::OnTriggerEnter(ls::Collider& other) {
  if (!(other.object() && other.object()->CompareTag("Player")) || vari) return;
  // Set before the destroy request, so another contact arriving before the object is gone adds
  // nothing.
  vari = true;
  if (GP) GP->totaltime += 60.0f;
  ls::Destroy(object());
}

void TimeAdded::Describe(ls::ClassBuilder<TimeAdded>& c) {
  c("GP", &TimeAdded::GP)("vari", &TimeAdded::vari);
}
LS_REGISTER_CLASS(TimeAdded);
