#pragma once
// A hostage of the rescue missions: an unarmed figure that waits injured,
// whose body and head are tagged "Dr" (the player's shots hurt it), walked
// by its navigation agent, with its health bar floating above its head.
#include <string>

#include "content/GameData.h"
#include "content/prefabs/Figure.h"
#include "engine/SceneObject.h"
#include "game/actors/Hostages.h"

namespace content {

struct Hostage {
  ls::SceneObject* object = nullptr;
  Hostages* hostages = nullptr;
  ls::SceneObject* healthBar = nullptr;  // hidden until a hit
  Figure figure;
};

Hostage BuildHostage(ls::SceneObject& parent, std::string name, const HostagePlace& place,
                     const HostageTuning& tuning);

}  // namespace content
