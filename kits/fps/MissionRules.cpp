/*
 * Supplies the default refill choice, the switcher's current slot, which a mission's own rules can
 * override, and registers the class.
 */
#include "kits/fps/MissionRules.h"

#include "engine/Register.h"
#include "kits/fps/WeaponSwitcher.h"

namespace fps {

int MissionRules::SlotToRefill(const WeaponSwitcher& switcher) const {
  return switcher.currentSlot;
}

void MissionRules::Describe(ls::ClassBuilder<MissionRules>& c) {
  c("reloadPermitted", &MissionRules::reloadPermitted);
}

}  // namespace fps

using fps::MissionRules;
LS_REGISTER_CLASS(MissionRules);
