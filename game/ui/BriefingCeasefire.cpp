#include "game/ui/BriefingCeasefire.h"

#include <algorithm>

#include "engine/Register.h"

void BriefingCeasefire::OnEnable() {
  if (fps::PlayerCharacter* p = player.get()) p->ceasefire = ++p->ceasefireHolds > 0;
}

// The opening hands over to the briefing: the fire is held until the last
// of them goes.
void BriefingCeasefire::OnDisable() {
  if (fps::PlayerCharacter* p = player.get()) {
    p->ceasefireHolds = std::max(p->ceasefireHolds - 1, 0);
    p->ceasefire = p->ceasefireHolds > 0;
  }
}

void BriefingCeasefire::Describe(ls::ClassBuilder<BriefingCeasefire>& c) {
  c("player", &BriefingCeasefire::player);
}
LS_REGISTER_CLASS(BriefingCeasefire);
