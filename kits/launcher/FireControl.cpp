#include "kits/launcher/FireControl.h"

#include "engine/Register.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace launcher {

void FireControl::Start() {
  bridge_ = object()->GetComponentInParent<fps::InputBridge>();
}

void FireControl::Update() {
  fps::InputBridge* input = bridge_.get();
  if (!input) return;
  const bool pressed = input->acting && input->firePress;
  if (pressed && !held_ && ls::Time::time + 1e-6 >= next_)
    if (WeaponController* launcher = controller.get()) {
      launcher->LaunchWeapon();
      next_ = ls::Time::time + interval;
    }
  held_ = pressed;
}

void FireControl::Describe(ls::ClassBuilder<FireControl>& c) {
  c("controller", &FireControl::controller)("interval", &FireControl::interval);
}

}  // namespace launcher

using launcher::FireControl;
LS_REGISTER_CLASS(FireControl);
