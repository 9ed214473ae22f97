#pragma once
#include "engine/Behaviour.h"
#include "engine/Materials.h"

// A look that changes by night: in a night mission, slot ChangedIndexAt of
// its object's material list takes materialNM.
class ChangeMaterialColor : public ls::Behaviour {
 public:
  ls::Ref<ls::Material> materialNM;
  int ChangedIndexAt = 1;
  void OnEnable() override;
  static void Describe(ls::ClassBuilder<ChangeMaterialColor>& c);
};
