#pragma once
// A launcher the player carries as a weapon of the loadout: it sits on the
// weapon's slot, so it fires only while that weapon is in hand. Each shot of
// the weapon launches the controller's current weapon instead of tracing a
// ray, and the tube then reloads (the weapon's reload time) before the next.
#include "engine/Behaviour.h"
#include "kits/fps/Weapon.h"
#include "kits/launcher/WeaponController.h"

namespace launcher {

class FireControl : public ls::Behaviour {
 public:
  ls::Ref<WeaponController> controller;
  ls::Ref<fps::Weapon> weapon;  // none: the weapon on its own object

  void Awake() override;
  static void Describe(ls::ClassBuilder<FireControl>& c);

 private:
  void Launch();
};

}  // namespace launcher
