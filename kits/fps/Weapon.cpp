/*
 * Takes one weapon from trigger press to damage. Update either waits out a reload or reads the
 * input bridge, then fires or starts a reload; Fire casts a ray from the eye and passes what it
 * met to Strike, or to LaunchBullet when the shot earns bullet time. In bullet time the damage
 * waits for BulletHit, while BulletMissed deals none, and both go through FreeTarget and
 * EndBulletTime to give back the enemy's movement, the physics step and the controls. The time
 * scale and physics step belong to the whole game, so a flight has to hand them back.
 */
#include "kits/fps/Weapon.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/ShotTarget.h"
#include "kits/fps/Walker.h"

namespace fps {

// Without a player, or without rules on it, the weapon keeps the values it was given.
void Weapon::Awake() {
  player_ = object()->GetComponentInParent<PlayerCharacter>();
  if (PlayerCharacter* p = player_.get())
    if (MissionRules* rules = p->rules.get()) rules->FitWeapon(*this);
}

void Weapon::Start() {
  bridge_ = object()->GetComponentInParent<InputBridge>();
}

void Weapon::Update() {
  InputBridge* input = bridge_.get();
  if (!input) return;
  if (reloading) {
    // The reload clock is checked before `acting`, so a reload still completes while the player
    // cannot act. The small tolerance keeps rounding from costing an extra frame.
    if (ls::Time::time + 1e-6 >= reloadDone_) {
      reloading = false;
      ammo = magazine;
    }
    return;
  }
  if (!input->acting) return;
  // Only a fresh press counts: holding the control down does not ask again once reloadSeen_ is
  // set.
  const bool reload_request = input->reloadPress && !reloadSeen_;
  reloadSeen_ = input->reloadPress;
  if (reload_request && ammo < magazine) {
    StartReload();
    return;
  }
  // With a magazine of 5, five shots leave ammo at 0 and the sixth press starts a reload instead.
  // A magazine of 0 skips the ammo test, so a blade can strike whenever its interval has passed.
  if (input->firePress && ls::Time::time + 1e-6 >= nextShot_) {
    if (ammo > 0 || magazine <= 0)
      Fire();
    else
      StartReload();
  }
}

void Weapon::Fire() {
  if (magazine > 0) --ammo;
  ++shots;
  nextShot_ = ls::Time::time + fireInterval;
  if (ls::AudioSource* source = audio.get())
    source->PlayOneShot(silenced ? silencedSound.get() : firingSound.get());
  if (ls::SceneObject* flash = muzzleFlash.get()) {
    flash->SetActive(true);
    // A hide still pending from the previous shot would cut this flash short, so it is dropped
    // before the new one is set.
    CancelInvoke("HideFlash");
    Invoke("HideFlash", kFlashTime);
  }
  // The shot goes where the eye looks, up to the weapon's range; then the
  // recoil lifts the view.
  ls::Camera* eye = object()->GetComponentInParent<ls::Camera>();
  // With no camera above it, the weapon aims along its own transform. Position and direction are
  // copied out here, so the kick below moves the view but not this shot's ray.
  const ls::Transform& aim = eye ? eye->transform() : transform();
  const glm::vec3 from = aim.position(), direction = aim.forward();
  auto* walker = object()->GetComponentInParent<Walker>();
  if (launchRound) launchRound();  // before the kick, so the round leaves along the aim
  if (walker) walker->Kick(upwardKick);
  if (launchRound) return;  // the launcher's round strikes by itself
  ls::RaycastHit hit;
  // 1 << 2 is 4, and its complement sets every bit but that one, so the ray meets all layers
  // except the player's own.
  if (!ls::Physics::Raycast(from, direction, range, &hit, ~(1 << kPlayerLayer))) return;
  ls::SceneObject& struck = *hit.collider->object();
  if (ls::AudioSource* landing = impactAudio.get())
    landing->PlayOneShot(struck.GetComponentInParent<EnemyHealth>() ? fleshSound.get()
                                                                    : impactSound.get());
  if (StartsBulletTime(struck))
    LaunchBullet(from + direction * muzzleDistance, hit.point, struck);
  else
    Strike(struck);
}

// Serves both the direct shot and the bullet's hit. The target, breakable and enemy checks are
// independent, so one object can answer to several. At the default damage of 50 a "HitBox" takes
// 200, and the hit marker shows only when an enemy was found.
void Weapon::Strike(ls::SceneObject& struck) {
  if (struck.CompareTag(kShotTargetTag))
    if (ShotTarget* target = FindShotTarget(struck)) target->GetHit();
  if (Breakable* breakable = FindBreakable(struck)) breakable->Crushing();
  auto* enemy = struck.GetComponentInParent<EnemyHealth>();
  if (!enemy) return;
  enemy->ApplyDamage(struck.CompareTag("HitBox") ? damage * kHeadShotFactor : damage);
  if (InputBridge* input = bridge_.get()) input->FlashHitMarker();
}

glm::vec3 Weapon::lookDirection() const {
  const ls::Camera* eye = object()->GetComponentInParent<ls::Camera>();
  return eye ? eye->transform().forward() : transform().forward();
}

// A head shot qualifies however many enemies remain; a body shot needs the mission rules to report
// exactly one left, so without rules it never does.
bool Weapon::StartsBulletTime(const ls::SceneObject& struck) const {
  if (!bulletTemplate || bulletTimeUsed) return false;
  if (struck.CompareTag("HitBox")) return true;
  const PlayerCharacter* p = player_.get();
  const MissionRules* rules = p ? p->rules.get() : nullptr;
  return struck.CompareTag("Flesh") && rules && rules->EnemiesLeft() == 1;
}

void Weapon::LaunchBullet(const glm::vec3& from, const glm::vec3& target, ls::SceneObject& struck) {
  bulletTimeUsed = true;
  // The target holds still for its bullet.
  if ((target_ = struck.GetComponentInParent<EnemyAI>())) {
    // The speeds are kept for FreeTarget, which puts them back if the enemy lives.
    targetWalk_ = std::exchange(target_->walkSpeed, 0.0f);
    targetRun_ = std::exchange(target_->runSpeed, 0.0f);
    if (auto* animator = target_->object()->GetComponent<ls::Animator>())
      animator->SetEnabled(false);
  }
  const glm::vec3 path = target - from;
  // Normalizing a path of almost no length would give no usable direction, so the bullet then
  // takes the weapon's own rotation.
  const glm::quat aim = glm::length(path) > 1e-4f
                            ? glm::quatLookAtLH(glm::normalize(path), glm::vec3(0, 1, 0))
                            : transform().rotation();
  if (ls::SceneObject* bullet = ls::Instantiate(*bulletTemplate, from, aim))
    bullet->SetActive(true);
  // The physics step shrinks with the game's speed, so the bullet flies
  // smoothly and every step still takes the same real time.
  normalStep_ = ls::Time::fixedDeltaTime;
  ls::Time::timeScale = kBulletTimeScale;
  // A step of 0.02 becomes 0.0006 here. The untouched value stays in normalStep_ for
  // RestorePhysicsStep.
  ls::Time::fixedDeltaTime = normalStep_ * kBulletTimeScale;
  if (ls::EventSystem* events = ls::EventSystem::current()) events->SetEnabled(false);
  if (InputBridge* input = bridge_.get()) input->ShowScopeOverlay(false);
  if (PlayerCharacter* p = player_.get()) p->bulletTime = true;
}

// Strike must come before FreeTarget, which reads whether the enemy died of it. The time scale is
// not reset here; RestoreScopeView sets it to 1 after the hold. The zoom state is noted now
// because that later call needs it as it was at the hit.
void Weapon::BulletHit(ls::SceneObject* hit) {
  if (hit) Strike(*hit);
  FreeTarget();
  EndBulletTime();
  PlayerCharacter* p = player_.get();
  zoomedAtHit_ = p && p->zoomed;
  if (!zoomedAtHit_)
    if (InputBridge* input = bridge_.get()) input->SniperScopeEnable(false);
  Invoke("RestoreScopeView", kBulletTimeHold);
}

void Weapon::BulletMissed() {
  FreeTarget();
  EndBulletTime();
  ls::Time::timeScale = 1.0f;
  if (InputBridge* input = bridge_.get()) input->Reload();
}

// Both outcomes: the bullet's flight is over, the controls answer again and
// the player's time eases back to normal.
void Weapon::EndBulletTime() {
  RestorePhysicsStep();
  if (ls::EventSystem* events = ls::EventSystem::current()) events->SetEnabled(true);
  if (PlayerCharacter* p = player_.get()) p->bulletTime = false;
}

void Weapon::RestoreScopeView() {
  ls::Time::timeScale = 1.0f;
  if (InputBridge* input = bridge_.get()) input->ShowScopeOverlay(zoomedAtHit_);
}

// Clearing target_ first makes a second call do nothing. A dead enemy returns early, so its speeds
// stay at 0 and its animator is not switched back on.
void Weapon::FreeTarget() {
  EnemyAI* enemy = target_.get();
  target_ = nullptr;
  if (!enemy) return;
  if (auto* health = enemy->object()->GetComponent<EnemyHealth>(); health && health->dead) return;
  if (auto* animator = enemy->object()->GetComponent<ls::Animator>()) animator->SetEnabled(true);
  enemy->walkSpeed = targetWalk_;
  enemy->runSpeed = targetRun_;
}

// A scene that ends mid-flight leaves the physics step as it found it.
void Weapon::OnDestroy() {
  RestorePhysicsStep();
}

// Zero in normalStep_ means there is nothing to restore. The exchange resets it, so OnDestroy
// after a finished flight does not write an old step over the current one.
void Weapon::RestorePhysicsStep() {
  if (normalStep_ > 0.0f) ls::Time::fixedDeltaTime = std::exchange(normalStep_, 0.0f);
}

void Weapon::HideFlash() {
  if (ls::SceneObject* flash = muzzleFlash.get()) flash->SetActive(false);
}

// Only starts the wait; ammo is untouched until Update sees the time reached. Started at 12.0 with
// a reloadTime of 2.5, it ends at 14.5, and calling again meanwhile begins the wait anew.
void Weapon::StartReload() {
  if (magazine <= 0) return;  // a blade is never reloaded
  reloading = true;
  reloadDone_ = ls::Time::time + reloadTime;
  // A reload takes the eye from the scope.
  if (PlayerCharacter* p = player_.get()) p->zoomed = false;
  if (InputBridge* input = bridge_.get()) input->SniperScopeEnable(false);
}

// "HideFlash" and "RestoreScopeView" are also the strings given to Invoke above, so a rename has
// to change both places.
void Weapon::Describe(ls::ClassBuilder<Weapon>& c) {
  c("owned", &Weapon::owned)("silenced", &Weapon::silenced)("firingSound", &Weapon::firingSound)(
      "silencedSound", &Weapon::silencedSound)("range", &Weapon::range)(
      "upwardKick", &Weapon::upwardKick)("damage", &Weapon::damage)("magazine", &Weapon::magazine)(
      "ammo", &Weapon::ammo)("reloadTime", &Weapon::reloadTime)(
      "fireInterval", &Weapon::fireInterval)("reloading", &Weapon::reloading)(
      "shots", &Weapon::shots)("audio", &Weapon::audio)("bulletTemplate", &Weapon::bulletTemplate)(
      "muzzleDistance", &Weapon::muzzleDistance)("bulletTimeUsed", &Weapon::bulletTimeUsed)(
      "scoped", &Weapon::scoped)("muzzleFlash", &Weapon::muzzleFlash)(
      "rightGrip", &Weapon::rightGrip)("leftGrip", &Weapon::leftGrip)
      .op("StartReload", &Weapon::StartReload)
      .op("HideFlash", &Weapon::HideFlash)
      .op("BulletMissed", &Weapon::BulletMissed)
      .op("RestoreScopeView", &Weapon::RestoreScopeView)
      .op("Refill", &Weapon::Refill);
}

}  // namespace fps

using fps::Weapon;
LS_REGISTER_CLASS(Weapon);
