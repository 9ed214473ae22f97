/*
 * Invokes a configured event each time a collider whose object is tagged "Player" enters, with no
 * once-only latch.
 */
#include "game/mission/CheckPtEvents.h"

#include "engine/Physics.h"
#include "engine/Register.h"

void CheckPtEvents::OnTriggerEnter(ls::Collider& other) {
  if ((other.object() && other.object()->CompareTag("Player"))) checkPtEvent.Invoke();
}

void CheckPtEvents::Describe(ls::ClassBuilder<CheckPtEvents>&) {}
LS_REGISTER_CLASS(CheckPtEvents);
