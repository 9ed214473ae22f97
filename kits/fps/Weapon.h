#pragma once
// One weapon of the player's loadout. A slot is usable once it is owned; a
// silenced weapon fires with its silenced sound and does not alert enemies.
#include <functional>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace fps {

// The player's own body is on this layer, which shots pass through.
constexpr int kPlayerLayer = 2;
// Enemies' hit boxes ("HitBox" heads, "Flesh" bodies) are on this layer.
constexpr int kEnemyLayer = 13;
// A shot on a head box deals this many times the weapon's damage.
constexpr float kHeadShotFactor = 4.0f;

class Weapon : public ls::Behaviour {
 public:
  bool owned = false;
  bool silenced = false;
  ls::Ref<ls::AudioClip> firingSound;     // the sound a shot makes now
  ls::Ref<ls::AudioClip> silencedSound;   // the sound of a silenced shot
  float range = 500.0f;                   // metres
  float upwardKick = 5.0f;                // degrees the aim rises per shot
  float damage = 50.0f;
  int magazine = 5;          // rounds a full magazine holds
  int ammo = 5;              // rounds left in it
  float reloadTime = 2.5f;   // scaled seconds
  float fireInterval = 0.8f;  // scaled seconds between shots
  bool reloading = false;
  int shots = 0;             // shots fired since the scene loaded
  ls::Ref<ls::AudioSource> audio;
  // Set while the player stands in a reached goal.
  static inline bool reloadPermitted = false;

  void Start() override;
  // Fires on the bridge's fire press, reloads on its reload request or an
  // empty magazine.
  void Update() override;
  void StartReload();
  void Refill() { ammo = magazine; }
  // Fitted when a weapon is created, from what the player has bought: the
  // game installs it.
  static inline std::function<void(Weapon&)> setUp;
  void Awake() override;

  static void Describe(ls::ClassBuilder<Weapon>& c);

 private:
  void Fire();
  ls::Ref<class InputBridge> bridge_;
  ls::Ref<class PlayerCharacter> player_;
  double nextShot_ = 0.0;
  double reloadDone_ = 0.0;
  bool reloadSeen_ = false;
};

}  // namespace fps
