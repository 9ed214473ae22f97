#pragma once
// An enemy of the missions: a soldier figure whose torso and legs are
// "Flesh" and whose head is a "HitBox" (where a shot does more), walked by
// the navigation agent and the kit's AI, posed by its animator, with a lamp
// at the chest that is lit in a night mission.
#include <string>

#include <glm/vec3.hpp>

#include "content/GameData.h"
#include "content/prefabs/Figure.h"
#include "engine/SceneObject.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/Weapon.h"

namespace content {

struct Enemy {
  ls::SceneObject* object = nullptr;  // tagged "Flesh"
  ls::SceneObject* head = nullptr;    // tagged "HitBox"
  fps::EnemyHealth* health = nullptr;
  Figure figure;
};

// An enemy of `kind` standing on `position`: its body and collider rise from it.
Enemy BuildEnemy(ls::SceneObject& parent, std::string name, glm::vec3 position,
                 const EnemyKind& kind);

// The name of the kill rewards' operation that pays a kill of `kind`.
std::string KillRewardOperation(const EnemyKind& kind);

// A level's enemies under `parent`, "Enemy 1" onwards, each of the kind the
// level names for it, whose death pays through `kill_rewards`.
ls::SceneObject& BuildEnemyGroup(ls::SceneObject& parent, std::string name, const DayLevel& level,
                                 const std::vector<EnemyKind>& kinds, ls::Component* kill_rewards);

}  // namespace content
