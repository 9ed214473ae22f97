#pragma once
// A breakable object (a crate, a barrel). It shatters into its prepared
// chunks when a shot strikes it, when projectiles have used up its Health,
// when something hits it harder than `strength`, or by itself after
// AutoDestTime; it leaves the pickup SpawnObject[0] where it stood. Once it
// has touched the ground, a slow body bumping into it is removed.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Physics.h"
#include "kits/fps/ShotTarget.h"

class destruction : public ls::Behaviour, public fps::Breakable {
 public:
  std::vector<ls::Ref<ls::SceneObject>> Chunks;      // inactive until the break; rigid bodies
  std::vector<ls::Ref<ls::SceneObject>> HidingObjs;  // shown while intact
  int Health = 100;
  float ExplosionForce = 200.0f;
  float ChunksRotation = 20.0f;
  float strength = 5.0f;  // metres per second
  bool BreakByClick = false;
  bool DestroyAftertime = true;
  float time = 15.0f;  // seconds
  ls::Ref<ls::SceneObject> FX;
  bool AutoDestroy = true;
  float AutoDestTime = 2.0f;                          // seconds
  std::vector<ls::Ref<ls::SceneObject>> SpawnObject;  // entry 0: the pickup left behind

  void Start() override;
  void OnCollisionEnter(const ls::Collision& collision) override;
  void Crushing() override;

  static void Describe(ls::ClassBuilder<destruction>& c);

 private:
  ls::TimedSequence DropLater(ls::Ref<ls::SceneObject> pickup);
  bool GroundTouch = false;
  int i = 0;
};
