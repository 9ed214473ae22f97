#pragma once
// The second kind of bullet-time bullet: it looks ahead with a ray each
// physics step and logs what it is about to strike, flies on its own body
// and, when it strikes a head or an enemy's layer, reports the hit to the
// weapon and cuts from its flight camera to its impact camera. Anything
// else ends it without a report. It lives BulletLife seconds at most.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Weapon.h"

class BulletSlowMotionByRayCast : public ls::Behaviour {
 private:
  ls::Ref<fps::PlayerCharacter> PlayerComponent;
  ls::Ref<fps::Weapon> WB;
  ls::Ref<ls::SceneObject> hitobj;

 public:
  ls::Ref<ls::Camera> cam;   // the flight camera, off on impact
  ls::Ref<ls::Camera> cam1;  // the impact camera, on at impact
  float BulletLife = 5.0f;   // seconds

 private:
  float _currentLife = 0.0f;
  ls::RaycastHit _hitInfo;

 public:
  static constexpr float CHECK_MULTIPLIER = 2.0f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const ls::Collision& collision) override;

  static void Describe(ls::ClassBuilder<BulletSlowMotionByRayCast>& c);

 private:
  bool CheckForHit();
};
