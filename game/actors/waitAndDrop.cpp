/*
 * Start only schedules the drop; WaitToDrop then hands the body to physics.
 */
#include "game/actors/waitAndDrop.h"

#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"

void waitAndDrop::Start() {
  // Must be the same name that Describe registers for the operation.
  Invoke("WaitToDrop", time);
}

void waitAndDrop::WaitToDrop() {
  if (auto* body = object()->GetComponent<ls::Rigidbody>()) body->isKinematic = false;
}

void waitAndDrop::Describe(ls::ClassBuilder<waitAndDrop>& c) {
  c("time", &waitAndDrop::time).op("WaitToDrop", &waitAndDrop::WaitToDrop);
}
LS_REGISTER_CLASS(waitAndDrop);
