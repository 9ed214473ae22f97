#pragma once
// On the briefing panel and each level's opening cut scene: while one is up
// the enemies hold their fire, so the player sees the place and reads what
// the level asks before the first shot.
#include "engine/Behaviour.h"
#include "kits/fps/PlayerCharacter.h"

class BriefingCeasefire : public ls::Behaviour {
 public:
  ls::Ref<fps::PlayerCharacter> player;

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(ls::ClassBuilder<BriefingCeasefire>& c);
};
