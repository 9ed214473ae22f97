#pragma once
// The scene's register of what AutoDisable switches off, one object per
// level (by "SelectedLevel").
#include <vector>

#include "engine/Behaviour.h"

class BlastRefHolder : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> DisableObjects;

  static void Describe(ls::ClassBuilder<BlastRefHolder>& c);
};
