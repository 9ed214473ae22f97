/*
 * Entering this object's trigger enables another collider; nothing here disables it again, so a
 * repeat entry just enables it once more.
 */
#include "game/actors/EdgeClimbTriggerActivate.h"

#include "engine/Register.h"

void EdgeClimbTriggerActivate::OnTriggerEnter(ls::Collider&) {
  if (ls::Collider* climb = triggerToActivate.get()) climb->SetEnabled(true);
}

void EdgeClimbTriggerActivate::Describe(ls::ClassBuilder<EdgeClimbTriggerActivate>& c) {
  c("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}
LS_REGISTER_CLASS(EdgeClimbTriggerActivate);
