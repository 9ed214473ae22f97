#pragma once
// Some seconds after its object is switched on, switches off the level's
// object in the scene's BlastRefHolder, or else its own object.
#include "engine/Behaviour.h"
#include "game/ui/BlastRefHolder.h"

class AutoDisable : public ls::Behaviour {
 public:
  float disableDelay = 3.0f;  // scaled seconds

 private:
  ls::Ref<ls::SceneObject> disablObject;
  ls::Ref<BlastRefHolder> blastRefHolder;

 public:
  void OnEnable() override;
  ls::TimedSequence DisableLater();

  static void Describe(ls::ClassBuilder<AutoDisable>& c);
};
