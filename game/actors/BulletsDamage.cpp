/*
 * Removes its own object on a solid collision; Damage is only exposed here, not applied.
 */
#include "game/actors/BulletsDamage.h"

#include "engine/Engine.h"
#include "engine/Register.h"

void BulletsDamage::OnCollisionEnter(const ls::Collision&) {
  ls::Destroy(object());
}

void BulletsDamage::Describe(ls::ClassBuilder<BulletsDamage>& c) {
  c("Damage", &BulletsDamage::Damage);
}
LS_REGISTER_CLASS(BulletsDamage);
