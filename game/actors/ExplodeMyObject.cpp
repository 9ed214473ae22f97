/*
 * Enabling the component sets off one camera shake, then hands the listed objects to the shared
 * Explosion one by one.
 */
#include "game/actors/ExplodeMyObject.h"

#include "engine/Register.h"
#include "kits/explosion/Explosion.h"

void ExplodeMyObject::OnEnable() {
  // The shaker is optional: without one the objects still explode.
  if (shake::CameraShaker* shaker = cameraShaker.get())
    shaker->ShakeOnce(shake_magnitude, shake_roughness, shake_fadeinTime, shake_fadeoutTime);
  // Each reference is resolved on its own turn, so an empty one is skipped and the rest still go
  // off.
  for (auto& o : myobj)
    if (ls::SceneObject* target = o.get()) explosion::Explosion::instance().Explode(*target);
}

void ExplodeMyObject::Describe(ls::ClassBuilder<ExplodeMyObject>& c) {
  c("myobj", &ExplodeMyObject::myobj)("cameraShaker", &ExplodeMyObject::cameraShaker)(
      "shake_magnitude", &ExplodeMyObject::shake_magnitude)("shake_roughness",
                                                            &ExplodeMyObject::shake_roughness)(
      "shake_fadeinTime", &ExplodeMyObject::shake_fadeinTime)("shake_fadeoutTime",
                                                              &ExplodeMyObject::shake_fadeoutTime);
}
LS_REGISTER_CLASS(ExplodeMyObject);
