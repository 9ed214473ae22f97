#pragma once
// The rocket launcher of the missions against aircraft and tankers, as a
// weapon of the player's own: a slot beside the loadout's, with a tube on
// the shoulder in view, that launches a rocket with each shot and reloads
// between rockets. It fires only while it is in hand.
#include "engine/SceneObject.h"
#include "kits/fps/Weapon.h"
#include "kits/launcher/FireControl.h"
#include "kits/launcher/WeaponController.h"

namespace content {

inline constexpr char kRocketLauncherName[] = "Rocket Launcher";
// Scaled seconds from a rocket's launch until the tube is loaded again.
inline constexpr float kRocketReloadSeconds = 1.5f;

struct RocketLauncher {
  ls::SceneObject* slot = nullptr;  // "Rocket Launcher", shown while in hand
  fps::Weapon* weapon = nullptr;
  launcher::WeaponController* tube = nullptr;  // on "Muzzle", where rockets leave
  launcher::FireControl* fire = nullptr;
};

// Builds the launcher's slot under `weapons` (the eye's "Weapons"), owned and
// put away, firing copies of `rocket`.
RocketLauncher BuildRocketLauncher(ls::SceneObject& weapons, ls::SceneObject& rocket);

}  // namespace content
