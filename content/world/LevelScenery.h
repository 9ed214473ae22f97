#pragma once
// Shows a level's place while its level is shown. The place may live apart
// from the level's own pieces, and the level's ground stands in for the
// mission's shared ground meanwhile: the shared ground, flat at height 0,
// is what the navigation surface is built on before any level is shown,
// and then it neither collides nor shows, so the player walks the level's
// hills and its sea is no floor. As the level shows, the surface is built
// again from what now stands: its ground, buildings and cover, so that
// enemies walk its hills and round its walls.
#include "engine/Behaviour.h"
#include "engine/Navigation.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

class LevelScenery : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> place;         // the level's place, hidden until then
  ls::Ref<ls::SceneObject> sharedGround;  // the mission's flat ground, when it has one
  ls::Ref<ls::NavMeshSurface> surface;    // the mission's navigation surface

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(ls::ClassBuilder<LevelScenery>& c);

 private:
  void Show(bool value);
};
