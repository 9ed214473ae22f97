#include "kits/launcher/FireControl.h"

#include "engine/Register.h"
#include "engine/SceneObject.h"

namespace launcher {

void FireControl::Awake() {
  if (!weapon) weapon = object()->GetComponent<fps::Weapon>();
  if (fps::Weapon* w = weapon.get())
    w->launchRound = [self = ls::Ref<FireControl>(this)] {
      if (FireControl* fire = self.get()) fire->Launch();
    };
}

void FireControl::Launch() {
  if (WeaponController* tube = controller.get()) tube->LaunchWeapon();
  // An empty tube is loaded again at once: that is its wait between rounds.
  if (fps::Weapon* w = weapon.get(); w && w->ammo <= 0) w->StartReload();
}

void FireControl::Describe(ls::ClassBuilder<FireControl>& c) {
  c("controller", &FireControl::controller)("weapon", &FireControl::weapon);
}

}  // namespace launcher

using launcher::FireControl;
LS_REGISTER_CLASS(FireControl);
