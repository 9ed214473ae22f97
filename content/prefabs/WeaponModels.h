#pragma once
// What the player holds: for each weapon slot of the loadout a model of its
// own in view (a knife, a pistol, eight rifles that differ in length, colour
// and scope, a grenade), the places the hands hold it, the flash at its
// muzzle, and the weapon's handling (rounds, reach, damage) by kind.
#include "engine/SceneObject.h"
#include "kits/fps/Weapon.h"

namespace content {

struct WeaponModel {
  ls::SceneObject* gun = nullptr;  // "Model", holding the grips ("GripR", "GripL") it has
};

// Builds the model of loadout slot `slot` under the slot's own object (so it
// shows while that weapon is in hand) and fits the weapon to its kind. Slot
// 0 is the knife, 1 the pistol, 2 … 1 + shop_guns the rifles, then the
// grenade. The weapon's grips are set: both hands on the pistol and the
// rifles, the right alone on the knife and the grenade.
WeaponModel BuildWeaponModel(ls::SceneObject& slot_object, fps::Weapon& weapon, int slot,
                             int shop_guns);

}  // namespace content
