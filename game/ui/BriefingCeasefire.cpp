#include "game/ui/BriefingCeasefire.h"

#include "engine/Register.h"

void BriefingCeasefire::OnEnable() {
  if (fps::PlayerCharacter* p = player.get()) p->ceasefire = true;
}

void BriefingCeasefire::OnDisable() {
  if (fps::PlayerCharacter* p = player.get()) p->ceasefire = false;
}

void BriefingCeasefire::Describe(ls::ClassBuilder<BriefingCeasefire>& c) {
  c("player", &BriefingCeasefire::player);
}
LS_REGISTER_CLASS(BriefingCeasefire);
