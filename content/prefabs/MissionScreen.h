#pragma once
// The mission screen "CamUi": the read-outs (cash, objective, clock, kills,
// health, rounds), the briefing, the weapon buttons and their locks, the
// touch controls and the scope view of every shop gun. It starts hidden;
// the opening cut scene shows it when play starts.
#include <vector>

#include "content/prefabs/PlayerRig.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace content {

struct MissionScreen {
  ls::SceneObject* canvas = nullptr;  // "CamUi"
  ls::Canvas* mainCanvas = nullptr;
  ls::Label* cash = nullptr;       // the kill rewards' total
  ls::Label* objective = nullptr;  // what to do next
  ls::SceneObject* objectiveComplete = nullptr;
  ls::Label* timer = nullptr;  // "08 : 00"
  ls::Label* kills = nullptr;  // "0 / 0"
  ls::Slider* health = nullptr;
  ls::Label* story = nullptr;                   // the briefing, written out a letter at a time
  ls::SceneObject* weaponButtonRow = nullptr;   // "WeaponButtons", hidden while zoomed
  std::vector<ls::SceneObject*> weaponButtons;  // "Weapon 1" … "Weapon 5", then "Grenade"
  std::vector<ls::SceneObject*> weaponLocks;    // one per shop gun
};

// The mission screen, its pause button calling `mission`'s "Pause", the
// controls feeding the rig's input bridge.
MissionScreen BuildMissionScreen(ls::Scene& scene, ls::Component* mission, const PlayerRig& rig,
                                 int shop_guns);

}  // namespace content
