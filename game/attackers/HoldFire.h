#pragma once
// Whether an aircraft aiming at the player holds its fire: while the
// briefing is up, nobody shoots at the player.
#include "engine/SceneObject.h"
#include "kits/fps/PlayerCharacter.h"

namespace attackers {

inline bool HoldsFire(const ls::SceneObject& player) {
  const auto* character = player.GetComponent<fps::PlayerCharacter>();
  return character && character->ceasefire;
}

}  // namespace attackers
