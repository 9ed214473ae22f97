/*
 * Turns slot requests into the one active weapon. Number keys, next, previous and the wheel all
 * end in SelectWeapon, which alone changes currentSlot and reports the switch.
 */
#include "kits/fps/WeaponSwitcher.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "kits/fps/PlayerCharacter.h"

namespace fps {

void WeaponSwitcher::Start() {
  bridge_ = object()->GetComponent<InputBridge>();
}

Weapon* WeaponSwitcher::current() const {
  return currentSlot >= 0 && size_t(currentSlot) < weapons.size()
             ? weapons[size_t(currentSlot)].get()
             : nullptr;
}

bool WeaponSwitcher::SelectWeapon(int slot) {
  if (slot < 0 || size_t(slot) >= weapons.size()) return false;
  Weapon* chosen = weapons[size_t(slot)].get();
  // Slot 0 is exempt from the ownership test but still needs a weapon in it.
  if (!chosen || (slot != 0 && !chosen->owned)) return false;
  // The eye leaves the old weapon's scope before the new one is in hand.
  if (slot != currentSlot)
    if (auto* player = object()->GetComponent<PlayerCharacter>(); player && player->zoomed) {
      player->zoomed = false;
      if (auto* input = object()->GetComponent<InputBridge>()) input->SniperScopeEnable(false);
    }
  for (auto& w : weapons)
    if (Weapon* weapon = w.get()) weapon->object()->SetActive(weapon == chosen);
  currentSlot = slot;
  // Choosing the slot already in hand also succeeds and calls this again.
  if (onSwitched) onSwitched(slot);
  return true;
}

// Tries the other slots in order, wrapping round, until one is accepted; if none is, the current
// weapon stays.
void WeaponSwitcher::Step(int direction) {
  const int n = int(weapons.size());
  // With five slots, stepping back from 0 gives -1, and adding n before the second remainder makes
  // it 4. With fewer than two slots the loop never runs, so n is never a zero divisor.
  for (int k = 1; k < n; ++k)
    if (SelectWeapon(((currentSlot + direction * k) % n + n) % n)) return;
}

void WeaponSwitcher::SelectNext() {
  Step(+1);
}
void WeaponSwitcher::SelectPrevious() {
  Step(-1);
}

void WeaponSwitcher::GiveAllWeapons() {
  for (auto& w : weapons)
    if (Weapon* weapon = w.get()) weapon->owned = true;
}

void WeaponSwitcher::Update() {
  InputBridge* input = bridge_.get();
  if (!input || !input->acting) return;
  // A requested number wins over next, previous and wheel in the same frame, even when its slot is
  // refused.
  const int slot = input->RequestedSlot();
  if (slot >= 0) {
    if (SelectWeapon(slot)) input->ButtonOn();
  } else if (input->selectNextPress || input->mouseWheel > 0.0f) {
    SelectNext();
  } else if (input->selectPrevPress || input->mouseWheel < 0.0f) {
    SelectPrevious();
  }
}

void WeaponSwitcher::Describe(ls::ClassBuilder<WeaponSwitcher>& c) {
  c("weapons", &WeaponSwitcher::weapons)("currentSlot", &WeaponSwitcher::currentSlot)
      .op("SelectWeapon", &WeaponSwitcher::SelectWeapon)
      .op("SelectNext", &WeaponSwitcher::SelectNext)
      .op("SelectPrevious", &WeaponSwitcher::SelectPrevious)
      .op("GiveAllWeapons", &WeaponSwitcher::GiveAllWeapons);
}

}  // namespace fps

using fps::WeaponSwitcher;
LS_REGISTER_CLASS(WeaponSwitcher);
