#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "kits/fps/WeaponSwitcher.h"

namespace fps {

// The mission screen's read-out of the weapon in hand: rounds left of the
// magazine, or that it is reloading; a blade's name. Its caption names the
// weapon.
class AmmoCounter : public ls::Behaviour {
 public:
  ls::Ref<ls::Label> label;
  ls::Ref<ls::Label> caption;  // the weapon's name over the rounds (optional)
  ls::Ref<WeaponSwitcher> switcher;
  void Update() override;
  static void Describe(ls::ClassBuilder<AmmoCounter>& c);
};

}  // namespace fps
