#include "kits/fps/Weapon.h"

#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Walker.h"

namespace fps {

void Weapon::Awake() {
  if (setUp) setUp(*this);
}

void Weapon::Start() {
  bridge_ = object()->GetComponentInParent<InputBridge>();
  player_ = object()->GetComponentInParent<PlayerCharacter>();
}

void Weapon::Update() {
  InputBridge* input = bridge_.get();
  if (!input) return;
  if (reloading) {
    if (ls::Time::time + 1e-6 >= reloadDone_) {
      reloading = false;
      ammo = magazine;
    }
    return;
  }
  const bool reload_request = input->reloadPress && !reloadSeen_;
  reloadSeen_ = input->reloadPress;
  if (reload_request && ammo < magazine) {
    StartReload();
    return;
  }
  if (input->firePress && ls::Time::time + 1e-6 >= nextShot_) {
    if (ammo > 0)
      Fire();
    else
      StartReload();
  }
}

void Weapon::Fire() {
  --ammo;
  ++shots;
  nextShot_ = ls::Time::time + fireInterval;
  if (ls::AudioSource* source = audio.get()) source->PlayOneShot(silenced ? silencedSound.get() : firingSound.get());
  // The shot goes where the eye looks, up to the weapon's range; then the
  // recoil lifts the view.
  ls::Camera* eye = object()->GetComponentInParent<ls::Camera>();
  const ls::Transform& aim = eye ? eye->transform() : transform();
  const glm::vec3 from = aim.position(), direction = aim.forward();
  if (auto* walker = object()->GetComponentInParent<Walker>()) walker->Kick(upwardKick);
  ls::RaycastHit hit;
  if (!ls::Physics::Raycast(from, direction, range, &hit, ~(1 << kPlayerLayer))) return;
  if (auto* enemy = hit.collider->object()->GetComponentInParent<EnemyHealth>())
    enemy->ApplyDamage(hit.collider->object()->CompareTag("HitBox") ? damage * kHeadShotFactor : damage);
}

void Weapon::StartReload() {
  reloading = true;
  reloadDone_ = ls::Time::time + reloadTime;
  // A reload takes the eye from the scope.
  if (PlayerCharacter* p = player_.get()) p->zoomed = false;
  if (InputBridge* input = bridge_.get()) input->SniperScopeEnable(false);
}

void Weapon::Describe(ls::ClassBuilder<Weapon>& c) {
  c("owned", &Weapon::owned)("silenced", &Weapon::silenced)
      ("firingSound", &Weapon::firingSound)("silencedSound", &Weapon::silencedSound)
      ("range", &Weapon::range)("upwardKick", &Weapon::upwardKick)("damage", &Weapon::damage)
      ("magazine", &Weapon::magazine)("ammo", &Weapon::ammo)("reloadTime", &Weapon::reloadTime)
      ("fireInterval", &Weapon::fireInterval)("reloading", &Weapon::reloading)("shots", &Weapon::shots)
      ("audio", &Weapon::audio)
      .op("StartReload", &Weapon::StartReload)
      .op("Refill", &Weapon::Refill);
}

}  // namespace fps

using fps::Weapon;
LS_REGISTER_CLASS(Weapon);
