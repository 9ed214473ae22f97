#pragma once
// One weapon of the player's loadout. A slot is usable once it is owned; a
// silenced weapon fires with its silenced sound and does not alert enemies.
//
// Bullet time: a weapon with a bullet template shows one killing shot per
// mission from the bullet. A head shot, or a body shot at the last enemy
// standing, sends a bullet with its own camera from the muzzle to the point
// the shot's ray hit and slows the game almost to a stop. The bullet reports
// back: on a hit the shot's damage lands and play eases back to normal
// speed; on a miss normal speed returns at once and the gun reloads.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace fps {

// The player's own body is on this layer, which shots pass through.
constexpr int kPlayerLayer = 2;
// Enemies' hit boxes ("HitBox" heads, "Flesh" bodies) are on this layer.
constexpr int kEnemyLayer = 13;
// A shot on a head box deals this many times the weapon's damage.
constexpr float kHeadShotFactor = 4.0f;
// The game's speed while a bullet of bullet time flies.
constexpr float kBulletTimeScale = 0.03f;
// Scaled seconds after a bullet's hit until the scope view is back.
constexpr float kBulletTimeHold = 2.0f;

class Weapon : public ls::Behaviour {
 public:
  bool owned = false;
  bool silenced = false;
  ls::Ref<ls::AudioClip> firingSound;    // the sound a shot makes now
  ls::Ref<ls::AudioClip> silencedSound;  // the sound of a silenced shot
  float range = 500.0f;                  // metres
  float upwardKick = 5.0f;               // degrees the aim rises per shot
  float damage = 50.0f;
  int magazine = 5;           // rounds a full magazine holds; 0: a blade, which needs none
  int ammo = 5;               // rounds left in it
  float reloadTime = 2.5f;    // scaled seconds
  float fireInterval = 0.8f;  // scaled seconds between shots
  bool reloading = false;
  int shots = 0;  // shots fired since the scene loaded
  ls::Ref<ls::AudioSource> audio;
  bool scoped = false;  // it has a scope: the zoom looks through it
  // The flash at the muzzle, shown a moment with each shot (none: no flash).
  ls::Ref<ls::SceneObject> muzzleFlash;
  static constexpr float kFlashTime = 0.06f;  // scaled seconds
  // Where the player's hands hold it in view: the place and turn of each
  // wrist, on the model (none: that hand is free).
  ls::Ref<ls::SceneObject> rightGrip;
  ls::Ref<ls::SceneObject> leftGrip;
  // Where a shot lands: a hit on a body, or on anything else, sounded on a
  // source of its own when there is one.
  ls::Ref<ls::AudioSource> impactAudio;
  ls::Ref<ls::AudioClip> impactSound;
  ls::Ref<ls::AudioClip> fleshSound;
  // A weapon that sends real rounds (a rocket tube): set by its launcher, it
  // is called with each shot in place of the ray, so nothing is struck by
  // the weapon itself.
  std::function<void()> launchRound;

  void Start() override;
  // Fires on the bridge's fire press, reloads on its reload request or an
  // empty magazine.
  void Update() override;
  void StartReload();
  void Refill() { ammo = magazine; }
  void HideFlash();
  // Finds its player; the mission's rules fit it from what the player bought.
  void Awake() override;

  // Bullet time. No template: the weapon never shows it.
  ls::Ref<ls::SceneObject> bulletTemplate;
  float muzzleDistance = 1.0f;  // metres ahead of the eye, on the line of sight, the bullet starts
  bool bulletTimeUsed = false;  // once per weapon per mission
  // The bullet's reports: what it hit, or nothing.
  void BulletHit(ls::SceneObject* hit);
  void BulletMissed();
  // Where the shot is aimed: the eye's forward direction.
  glm::vec3 lookDirection() const;

  static void Describe(ls::ClassBuilder<Weapon>& c);

 private:
  void Fire();
  bool StartsBulletTime(const ls::SceneObject& struck) const;
  void LaunchBullet(const glm::vec3& from, const glm::vec3& target, ls::SceneObject& struck);
  void EndBulletTime();
  void RestoreScopeView();
  void OnDestroy() override;
  void RestorePhysicsStep();
  // The weapon's damage at what a shot struck: more on a head box.
  void Strike(ls::SceneObject& struck);
  // Lets the enemy struck by the bullet move again if it survived.
  void FreeTarget();
  ls::Ref<class EnemyAI> target_;
  float targetWalk_ = 0.0f, targetRun_ = 0.0f;
  float normalStep_ = 0.0f;  // the physics step before the bullet flew
  bool zoomedAtHit_ = false;
  ls::Ref<class InputBridge> bridge_;
  ls::Ref<class PlayerCharacter> player_;
  double nextShot_ = 0.0;
  double reloadDone_ = 0.0;
  bool reloadSeen_ = false;
};

}  // namespace fps
