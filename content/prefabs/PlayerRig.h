#pragma once
// The player of a mission: the body the walker moves, the eye camera and the
// one seen from behind, the weapon slots of the loadout in order, and the
// models of the shop guns in hand.
#include <vector>

#include "content/GameData.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "game/controls/InputControl.h"
#include "game/mission/CheckPoints.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/ViewCamera.h"
#include "kits/fps/Walker.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSwitcher.h"

namespace content {

struct PlayerRig {
  ls::SceneObject* player = nullptr;  // the root "Player", tagged "Player"
  ls::SceneObject* eye = nullptr;     // "Main Camera"
  ls::Camera* camera = nullptr;       // the eye's camera
  InputControl* bridge = nullptr;     // the touch controls' input bridge
  fps::PlayerCharacter* character = nullptr;
  fps::WeaponSwitcher* switcher = nullptr;
  fps::ViewCamera* view = nullptr;
  CheckPoints* route = nullptr;       // the levels' routes go in its WayPoints
  std::vector<fps::Weapon*> weapons;  // one per loadout slot, in slot order
};

// The player and, as a root of its own, the bullet template the bullet-time
// slots shoot. The models of the loadout's shop guns are put in hand, the
// profile's current gun showing.
PlayerRig BuildPlayerRig(ls::Scene& scene, const Loadout& loadout);

}  // namespace content
