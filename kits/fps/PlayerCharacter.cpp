#include "kits/fps/PlayerCharacter.h"

#include "engine/Physics.h"
#include "engine/Register.h"

namespace fps {

void PlayerCharacter::Start() { bridge_ = object()->GetComponent<InputBridge>(); }

void PlayerCharacter::Update() {
  InputBridge* input = bridge_.get();
  if (!input || hitPoints <= 0.0f || restarting) return;
  if (input->zoomHold) {
    zoomed = !zoomed;
    input->SniperScopeEnable(zoomed);
  }
  const int slot = input->RequestedSlot();
  if (slot >= 0 && SelectWeaponSlot(slot)) input->ButtonOn();
}

void PlayerCharacter::Damage(float amount, ls::SceneObject*, bool) {
  if (invulnerable) return;
  hitPoints -= amount;
  if (hitPoints < 20.0f && !oneTime) {
    oneTime = true;
    if (fallHook) fallHook();
  }
}

void PlayerCharacter::OnTriggerEnter(ls::Collider& other) {
  if (triggerHook) triggerHook(other, false);
}

void PlayerCharacter::OnTriggerStay(ls::Collider& other) {
  if (triggerHook) triggerHook(other, true);
}

bool PlayerCharacter::SelectWeaponSlot(int slot) {
  if (slot < 0 || size_t(slot) >= weapons.size()) return false;
  Weapon* chosen = weapons[size_t(slot)].get();
  if (!chosen || (slot != 0 && !chosen->owned)) return false;
  for (auto& w : weapons)
    if (Weapon* weapon = w.get()) weapon->object()->SetActive(weapon == chosen);
  currentSlot = slot;
  return true;
}

void PlayerCharacter::Describe(ls::ClassBuilder<PlayerCharacter>& c) {
  c("hitPoints", &PlayerCharacter::hitPoints)("invulnerable", &PlayerCharacter::invulnerable)
      ("oneTime", &PlayerCharacter::oneTime)("zoomed", &PlayerCharacter::zoomed)
      ("restarting", &PlayerCharacter::restarting)("weapons", &PlayerCharacter::weapons)
      ("currentSlot", &PlayerCharacter::currentSlot)
      ("SourceForVictory", &PlayerCharacter::SourceForVictory)
      ("PickMedalSound", &PlayerCharacter::PickMedalSound)("VictorySound", &PlayerCharacter::VictorySound)
      ("Rescued", &PlayerCharacter::Rescued)("InnerCamera", &PlayerCharacter::InnerCamera)
      ("CutSceneLast", &PlayerCharacter::CutSceneLast)
      ("innerCamera", &PlayerCharacter::innerCamera)
      .op("SelectWeaponSlot", &PlayerCharacter::SelectWeaponSlot)
      .op("TakeDamage", &PlayerCharacter::TakeDamage);
}

}  // namespace fps

using fps::PlayerCharacter;
LS_REGISTER_CLASS(PlayerCharacter);
