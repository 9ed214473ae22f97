#pragma once
#include "engine/Behaviour.h"
#include "kits/fps/PlayerCharacter.h"

// A test control's handler: every weapon, with full rounds, at a press.
class MaintestingScript : public ls::Behaviour {
 public:
  void Start() override;
  void AllWeapons();
  static void Describe(ls::ClassBuilder<MaintestingScript>& c);

 private:
  ls::Ref<fps::PlayerCharacter> PlayerComponent;
};
