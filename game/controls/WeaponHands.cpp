#include "game/controls/WeaponHands.h"

#include "engine/Register.h"
#include "engine/SceneObject.h"

void WeaponHands::Start() {
  animator_ = object()->GetComponent<ls::Animator>();
}

// Before the animator poses the arms, so a switch made in this frame's
// updates starts the new pose at once.
void WeaponHands::Update() {
  if (ls::Animator* a = animator_.get(); a && switcher)
    a->SetInteger(kSlotParameter, switcher->currentSlot);
}

// After every update: whatever switched the weapon this frame, the hands go
// to the weapon now in hand.
void WeaponHands::OnAnimatorIK(int) {
  CharacterIK* ik = hands.get();
  if (!ik) return;
  fps::Weapon* weapon = switcher ? switcher->current() : nullptr;
  ik->rightHandPos = weapon ? weapon->rightGrip.get() : nullptr;
  ik->lefthandPos = weapon ? weapon->leftGrip.get() : nullptr;
}

void WeaponHands::Describe(ls::ClassBuilder<WeaponHands>& c) {
  c("switcher", &WeaponHands::switcher)("hands", &WeaponHands::hands);
}
LS_REGISTER_CLASS(WeaponHands);
