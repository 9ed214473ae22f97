/*
 * Launches copies of projectile templates and removes them again. A launch picks the template,
 * takes its start from the muzzle or the controller's own object, aims, and sends the active copy
 * off through its Rigidbody. From then on the copy's Projectile ends it, by collision or when its
 * life runs out, whichever comes first.
 */
#include "kits/launcher/WeaponController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Register.h"

namespace launcher {

void WeaponController::LaunchWeapon() {
  LaunchWeaponIndex(currentWeapon);
}

void WeaponController::LaunchWeaponIndex(int index) {
  if (index < 0 || size_t(index) >= weapons.size()) return;
  // The index becomes current before the template is checked, so an empty slot is selected even
  // though nothing is launched.
  currentWeapon = index;
  ls::SceneObject* original = weapons[size_t(index)].get();
  if (!original) return;
  const ls::Transform& from = muzzle ? muzzle->transform() : transform();
  glm::vec3 direction = from.forward();
  if (ls::SceneObject* target = aimAt.get()) {
    // A target practically at the muzzle gives no usable direction, and normalizing a zero vector
    // would give NaN; the muzzle's forward stays in use.
    const glm::vec3 to = target->transform().position() - from.position();
    if (glm::length(to) > 1e-4f) direction = glm::normalize(to);
  }
  const glm::quat heading = glm::quatLookAtLH(direction, glm::vec3(0, 1, 0));
  ls::SceneObject* shot = ls::Instantiate(*original, from.position(), heading);
  if (!shot) return;
  // Templates are kept switched off, so the copy has to be switched on.
  shot->SetActive(true);
  if (auto* body = shot->GetComponent<ls::Rigidbody>()) body->SetVelocity(direction * launchSpeed);
  ++launches;
}

void WeaponController::Describe(ls::ClassBuilder<WeaponController>& c) {
  c("weapons", &WeaponController::weapons)("currentWeapon", &WeaponController::currentWeapon)(
      "muzzle", &WeaponController::muzzle)("aimAt", &WeaponController::aimAt)(
      "launchSpeed", &WeaponController::launchSpeed)("launches", &WeaponController::launches)
      .op("LaunchWeapon", &WeaponController::LaunchWeapon)
      .op("LaunchWeaponIndex", &WeaponController::LaunchWeaponIndex);
}

void Projectile::Start() {
  ls::Destroy(object(), life);
}

void Projectile::OnCollisionEnter(const ls::Collision&) {
  ls::Destroy(object());
}

void Projectile::Describe(ls::ClassBuilder<Projectile>& c) {
  c("life", &Projectile::life);
}

}  // namespace launcher

using launcher::Projectile;
using launcher::WeaponController;
LS_REGISTER_CLASS(WeaponController);
LS_REGISTER_CLASS(Projectile);
