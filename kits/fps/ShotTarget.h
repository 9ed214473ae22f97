#pragma once
// Something the player's shots hurt that is not an enemy (a hostage). A shot
// that strikes a collider tagged "Dr" calls GetHit, once, on the ShotTarget
// of the struck object or of the nearest object above it that has one (a
// figure's part is struck, the figure is hurt).
#include "engine/SceneObject.h"

namespace fps {

inline constexpr char kShotTargetTag[] = "Dr";

class ShotTarget {
 public:
  virtual ~ShotTarget() = default;
  virtual void GetHit() = 0;
};

inline ShotTarget* FindShotTarget(ls::SceneObject& struck) {
  for (ls::SceneObject* o = &struck; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* target = dynamic_cast<ShotTarget*>(c.get())) return target;
  return nullptr;
}

}  // namespace fps

namespace fps {

// Something a shot breaks: a shot whose ray strikes an object carrying one
// calls its Crushing.
class Breakable {
 public:
  virtual ~Breakable() = default;
  virtual void Crushing() = 0;
};

inline Breakable* FindBreakable(ls::SceneObject& struck) {
  for (const auto& c : struck.components())
    if (auto* target = dynamic_cast<Breakable*>(c.get())) return target;
  return nullptr;
}

}  // namespace fps
