/*
 * Flies a slowed-down bullet and settles its outcome as a hit or a miss. OnEnable finds the
 * weapon, Start uses it to push the body, and Update counts down the flight time. A trigger
 * contact before time runs out either passes, misses or goes on to Hit, which slows the game,
 * reports to the weapon and leaves the camera watching. iscalled is the latch shared by these
 * paths: whichever settles the outcome first sets it, and the others then do nothing.
 * OnCollisionEnter stands apart from the reporting and only places the impact effect.
 */
#include "game/controls/BulletSlowMotion.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/actors/ZombieDied.h"

namespace {
// The one push that sends the bullet on its way.
constexpr float kLaunchForce = 100000.0f;
// The struck view stays this long (scaled seconds) before the bullet goes.
constexpr float kImpactView = 3.0f;
// At 0.02 one scaled second lasts 50 real ones, so delays counted in scaled seconds stretch by
// that factor while this scale holds.
constexpr float kTimeScaleOnImpact = 0.02f;
// Scaled seconds an impact effect stays.
constexpr float kDecayStays = 5.0f;
}  // namespace

void BulletSlowMotion::OnEnable() {
  iscalled = false;
  WB = ls::FindObjectOfType<fps::Weapon>();
}

// Relies on OnEnable having set WB, since the direction of the push comes from the weapon; without
// a body or a weapon there is no push.
void BulletSlowMotion::Start() {
  if (auto* body = object()->GetComponent<ls::Rigidbody>(); body && WB)
    body->AddForce(kLaunchForce * WB->lookDirection());
  zombie = ls::FindObjectOfType<ZombieDied>();
}

// With the default 0.2 and scaled frames of 0.016, the 13th frame takes the timer to -0.008 and
// ends the flight; a timer at exactly zero still counts as flying.
void BulletSlowMotion::Update() {
  TimeForDestroy -= ls::Time::deltaTime;
  if (TimeForDestroy >= 0.0f || iscalled) return;
  if (fps::Weapon* weapon = WB.get()) weapon->BulletMissed();
  // The object lives on for another 0.3 after this, so the latch must be set now to keep later
  // frames and triggers from reporting again.
  iscalled = true;
  ls::Destroy(object(), 0.3f);
}

void BulletSlowMotion::OnTriggerEnter(ls::Collider& other) {
  if (iscalled || !other.object()) return;
  ls::SceneObject& struck = *other.object();
  // The hit test comes before the layer test, so a tagged body part counts as a hit even on the
  // see-through layer.
  if (struck.CompareTag("HitBox") || struck.CompareTag("Flesh") ||
      struck.layer == fps::kEnemyLayer) {
    Hit(struck);
  } else if (struck.layer != kSeeThroughLayer || struck.CompareTag("Dirt")) {
    // Scenery on the see-through layer without the "Dirt" tag reaches neither branch: the latch
    // stays clear and the bullet flies on.
    ls::Destroy(object());
    if (fps::Weapon* weapon = WB.get()) weapon->BulletMissed();
    iscalled = true;
  }
}

void BulletSlowMotion::Hit(ls::SceneObject& struck) {
  // OnCollisionEnter clears gothit too, so the bonus needs a head and a flag that neither method
  // has cleared yet. A missing audio source does not hold back the reward.
  if (struck.CompareTag("HitBox") && gothit) {
    if (ls::AudioSource* source = Audio_Source.get()) {
      source->clip = HeadShot;
      source->Play();
    }
    if (ZombieDied* rewards = zombie.get()) rewards->Reward("50", rewardAmount);
    gothit = false;
  }
  hitobj = &struck;
  ls::Time::timeScale = kTimeScaleOnImpact;
  if (fps::Weapon* weapon = WB.get()) weapon->BulletHit(hitobj.get());
  // The bullet stops where it struck; its camera stays to watch.
  if (ls::SceneObject* model = Bullet.get()) model->SetActive(false);
  if (ls::Camera* view = cam.get()) {
    // The animator would otherwise go on driving the camera after it is detached.
    if (auto* animation = view->object()->GetComponent<ls::Animator>())
      animation->SetEnabled(false);
    // Once detached, the camera is no longer removed along with the bullet, hence its own timed
    // Destroy.
    view->transform().Detach();
    ls::Destroy(view->object(), kImpactView);
  }
  if (auto* body = object()->GetComponent<ls::Rigidbody>()) body->isKinematic = true;
  iscalled = true;
  ls::Destroy(object(), kImpactView);
}

void BulletSlowMotion::OnCollisionEnter(const ls::Collision& collision) {
  ls::SceneObject* other = collision.collider ? collision.collider->object() : nullptr;
  if (!other) return;
  // A "HitBox" gets through whatever gothit says, while "Flesh" needs it still set.
  if (!other->CompareTag("HitBox") && !(other->CompareTag("Flesh") && gothit)) return;
  if (!collision.contacts.empty()) contact = collision.contacts.front();
  ls::SceneObject* effect = DecayFX.get();
  if (!effect) return;
  if (ls::SceneObject* made =
          ls::Instantiate(*effect, contact.point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
    // Tilts the flight direction downwards: a level forward of (0, 0, 1) becomes (0, -0.5, 1),
    // about 27 degrees below the horizon.
    const glm::vec3 along = transform().forward() - 0.5f * glm::vec3(0, 1, 0);
    if (glm::length(along) > 1e-5f)
      made->transform().SetRotation(glm::quatLookAtLH(glm::normalize(along), glm::vec3(0, 1, 0)));
    made->SetActive(true);
    ls::Destroy(made, kDecayStays);
  }
  gothit = false;
}

void BulletSlowMotion::Describe(ls::ClassBuilder<BulletSlowMotion>& c) {
  c("Bullet", &BulletSlowMotion::Bullet)("bulletSpeed", &BulletSlowMotion::bulletSpeed)(
      "WB", &BulletSlowMotion::WB)("hitobj", &BulletSlowMotion::hitobj)(
      "cam", &BulletSlowMotion::cam)("rewardAmount", &BulletSlowMotion::rewardAmount)(
      "gothit", &BulletSlowMotion::gothit)("iscalled", &BulletSlowMotion::iscalled)(
      "slowdistance", &BulletSlowMotion::slowdistance)(
      "Audio_Source", &BulletSlowMotion::Audio_Source)("HeadShot", &BulletSlowMotion::HeadShot)(
      "zombie", &BulletSlowMotion::zombie)("TimeForDestroy", &BulletSlowMotion::TimeForDestroy)(
      "DecayFX", &BulletSlowMotion::DecayFX);
}
LS_REGISTER_CLASS(BulletSlowMotion);
