#pragma once
// The bullet of a bullet-time shot. The weapon creates it at the muzzle,
// aimed at what its shot struck, with the game slowed almost to a stop. It
// flies, and its follow camera with it, until it meets something: a head,
// a body or an enemy's layer is a hit (a head pays the head-shot bonus
// once), scenery on the see-through layer lets it pass unless it is ground,
// and anything else is a miss. Out of flight time is a miss too. Either
// way it reports to the weapon exactly once. On impact its camera's own
// animation stops, and where it touches a body it may leave an effect.
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "kits/fps/Weapon.h"

class ZombieDied;

// Layer of scenery a bullet passes through unless it is tagged "Dirt".
constexpr int kSeeThroughLayer = 11;

class BulletSlowMotion : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> Bullet;  // the visible bullet, hidden on impact
  float bulletSpeed = 50.0f;

 private:
  ls::Ref<fps::Weapon> WB;
  ls::Ref<ls::SceneObject> hitobj;

 public:
  ls::Ref<ls::Camera> cam;  // follows the bullet; stays where the bullet struck
  int rewardAmount = 1;     // head-shot bonus for a head

 private:
  bool gothit = true;     // the head-shot bonus is still to be paid
  bool iscalled = false;  // the outcome has been reported

 public:
  float slowdistance = 0.0f;
  ls::Ref<ls::AudioSource> Audio_Source;
  ls::Ref<ls::AudioClip> HeadShot;

 private:
  ls::Ref<ZombieDied> zombie;

 public:
  float TimeForDestroy = 0.2f;  // scaled seconds of flight before it counts as a miss
  // Made where the bullet touches a body, once; optional.
  ls::Ref<ls::SceneObject> DecayFX;

 private:
  ls::ContactPoint contact;

 public:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(ls::Collider& other) override;
  void OnCollisionEnter(const ls::Collision& collision) override;

  static void Describe(ls::ClassBuilder<BulletSlowMotion>& c);

 private:
  void Hit(ls::SceneObject& struck);
};
