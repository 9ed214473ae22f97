#pragma once
// The player character: hit points, the loadout of weapon slots, and the
// members the mission rules use when a mission ends.
#include <functional>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/MissionRules.h"
#include "kits/fps/Weapon.h"

namespace fps {

class PlayerCharacter : public ls::Behaviour {
 public:
  float hitPoints = 100.0f;
  bool invulnerable = false;
  bool oneTime = false;  // the fall below 20 hit points has been reported
  bool zoomed = false;   // looking through the scope
  bool restarting = false;
  bool innerCamera = false;  // the close-up camera of a reached goal is in use
  // Enemies hold their fire (the opening is playing, or the player is still
  // reading the briefing); each holds it while it is shown.
  bool ceasefire = false;
  int ceasefireHolds = 0;
  // The last hit taken: when (Time::time, -1 before any), and from where.
  double lastHitTime = -1.0;
  glm::vec3 lastHitFrom{0.0f};
  int hitsTaken = 0;
  // A bullet of bullet time is in flight. Otherwise a slowed game eases
  // back to normal speed: the step grows with the speed, so a hit's slow
  // motion fades within a second or two.
  bool bulletTime = false;
  static constexpr float kEaseRate = 3.0f;

  ls::Ref<ls::Slider> healthBar;  // follows the hit points as they fall
  // The mission's rules for the kit, set by the scene; none: the kit's defaults.
  ls::Ref<MissionRules> rules;

  ls::Ref<ls::AudioSource> SourceForVictory;
  ls::Ref<ls::AudioClip> PickMedalSound;
  ls::Ref<ls::AudioClip> VictorySound;
  ls::Ref<ls::AudioClip> Rescued;
  ls::Ref<ls::SceneObject> InnerCamera;
  ls::Ref<ls::SceneObject> CutSceneLast;

  void Start() override;
  // Toggles the zoom on the bridge's request (only a weapon with a scope
  // zooms); eases the game's speed back.
  void Update() override;

  // A hit: takes hit points unless invulnerable, then runs the fall hook
  // once when they drop below 20.
  void Damage(float amount, ls::SceneObject* attacker, bool melee);
  void ApplyDamage(float amount) { Damage(amount, nullptr, false); }
  void OnTriggerEnter(ls::Collider& other) override;
  void OnTriggerStay(ls::Collider& other) override;

  // Hooks the mission rules install: the fall below 20 hit points, and the
  // player's body entering or staying in a trigger volume.
  std::function<void()> fallHook;
  std::function<void(ls::Collider& other, bool stay)> triggerHook;

  static void Describe(ls::ClassBuilder<PlayerCharacter>& c);

 private:
  // Whether the weapon in hand has a scope (a player without a loadout zooms).
  bool Scoped() const;
  ls::Ref<InputBridge> bridge_;
};

}  // namespace fps
