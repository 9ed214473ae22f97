#pragma once
// The targets of the rocket missions: helicopters hovering on their rounds,
// jets passing over and oil tankers driving for the end of their road, each
// moved along its route by its animator. A jet or tanker that reaches its
// "end" zone has got through and fails the mission; a destroyed tanker wakes
// its escort helicopters. All of them fire at the player through their
// launchers.
#include <string>

#include "content/GameData.h"
#include "engine/SceneObject.h"
#include "game/attackers/JetHit.h"
#include "game/attackers/OilTankerHit.h"

namespace content {

JetHit* BuildHelicopter(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                        ls::SceneObject& player);
JetHit* BuildJet(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                 ls::SceneObject& player);
OilTankerHit* BuildTanker(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                          ls::SceneObject& player);

// A level's attackers, under `parent`.
void BuildLevelAttackers(ls::SceneObject& parent, const LevelAttackers& attackers,
                         ls::SceneObject& player);

// The player's rocket, tagged "Rocket", switched off for launchers to copy.
ls::SceneObject& BuildRocketTemplate(ls::Scene& scene);

}  // namespace content
