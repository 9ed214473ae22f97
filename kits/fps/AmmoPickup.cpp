/*
 * Reacts to a collider whose object carries a WeaponSwitcher, refills one slot and removes the
 * box. Anything else that enters leaves it in place.
 */
#include "kits/fps/AmmoPickup.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "kits/fps/MissionRules.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/WeaponSwitcher.h"

namespace fps {

void AmmoPickup::OnTriggerEnter(ls::Collider& other) {
  if (taken || !other.object()) return;
  auto* switcher = other.object()->GetComponent<WeaponSwitcher>();
  if (!switcher) return;
  // Set before the refill, so another entry while the box still exists gives nothing more.
  taken = true;
  const auto* player = other.object()->GetComponentInParent<PlayerCharacter>();
  const MissionRules* rules = player ? player->rules.get() : nullptr;
  // Without a player or rules the weapon in hand is refilled. The box is used up even when the
  // slot is out of range or empty.
  const int slot = rules ? rules->SlotToRefill(*switcher) : switcher->currentSlot;
  if (slot >= 0 && size_t(slot) < switcher->weapons.size())
    if (Weapon* w = switcher->weapons[size_t(slot)].get()) w->Refill();
  ls::Destroy(object());
}

void AmmoPickup::Describe(ls::ClassBuilder<AmmoPickup>& c) {
  c("taken", &AmmoPickup::taken);
}

}  // namespace fps

using fps::AmmoPickup;
LS_REGISTER_CLASS(AmmoPickup);
