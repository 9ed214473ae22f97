#pragma once
// The player's forearms and hands in first-person view, holding the weapon
// in hand by its grips. The arms are a figure of their own under the weapons
// in view, so they show and hide with them:
//
//   Arms                 animator (a pose per loadout slot), WeaponHands, CharacterIK
//     ArmR, ArmL         the elbows, each forearm hanging along −y
//       Hand             the wrist, the fist along −y
//
// Each slot's pose puts the elbows a forearm's length from that weapon's
// grips (a free hand hangs out of sight); the inverse-kinematics pass then
// closes the hands on the grips, so they follow the weapon wherever it goes.
#include <vector>

#include "engine/SceneObject.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSwitcher.h"

namespace content {

inline constexpr float kForearmLength = 0.3f;  // elbow to wrist, metres

// Builds "Arms" under `weapons` (the object the loadout's slots hang from)
// for the slots' weapons, whose grips are set already.
ls::SceneObject& BuildViewArms(ls::SceneObject& weapons, fps::WeaponSwitcher& switcher,
                               const std::vector<fps::Weapon*>& slots);

}  // namespace content
