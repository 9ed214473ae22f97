/*
 * Keeps the player's hit points, the scope's zoom and the game's return to normal speed. Start
 * finds the bridge on the same object; Update reads its requests, and both Update and Damage tell
 * it when the zoom changes. Falls and trigger contacts go out through hooks, and an unset hook is
 * skipped.
 */
#include "kits/fps/PlayerCharacter.h"

#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "kits/fps/WeaponSwitcher.h"

namespace fps {

void PlayerCharacter::Start() {
  bridge_ = object()->GetComponent<InputBridge>();
}

void PlayerCharacter::Update() {
  // Runs ahead of the checks below, so the speed recovers even during a cut scene or a restart.
  // From 0.95 it snaps to exactly 1; a scale of 0 stays 0, because the scaled step is then 0 too.
  if (!bulletTime) {
    if (ls::Time::timeScale < 0.95f)
      ls::Time::timeScale += kEaseRate * ls::Time::deltaTime;
    else
      ls::Time::timeScale = 1.0f;
  }
  InputBridge* input = bridge_.get();
  if (!input || !input->acting || hitPoints <= 0.0f || restarting) return;
  // Leaving the zoom needs no scope, so a player who changed to a gun without one can still zoom
  // out.
  if (input->zoomHold && (zoomed || Scoped())) {
    zoomed = !zoomed;
    input->SniperScopeEnable(zoomed);
  }
}

bool PlayerCharacter::Scoped() const {
  const auto* switcher = object()->GetComponent<WeaponSwitcher>();
  const Weapon* in_hand = switcher ? switcher->current() : nullptr;
  // No switcher counts as scoped, but a switcher with nothing in hand does not.
  return !switcher || (in_hand && in_hand->scoped);
}

void PlayerCharacter::Damage(float amount, ls::SceneObject* attacker, bool) {
  if (invulnerable) return;
  hitPoints -= amount;
  ++hitsTaken;
  lastHitTime = ls::Time::time;
  // A hit without an attacker is recorded as coming from the player's own position.
  lastHitFrom = attacker ? attacker->transform().position() : transform().position();
  if (ls::Slider* bar = healthBar.get()) bar->SetValue(hitPoints);
  // A hit of 10 at 25 hit points leaves 15 and reports the fall; one that leaves exactly 20 does
  // not. Later hits still take hit points but do not report again.
  if (hitPoints < 20.0f && !oneTime) {
    oneTime = true;
    // The player goes down: the eye leaves the scope.
    if (zoomed) {
      if (InputBridge* input = bridge_.get()) input->SniperScopeEnable(false);
      zoomed = false;
    }
    if (fallHook) fallHook();
  }
}

void PlayerCharacter::OnTriggerEnter(ls::Collider& other) {
  if (triggerHook) triggerHook(other, false);
}

void PlayerCharacter::OnTriggerStay(ls::Collider& other) {
  if (triggerHook) triggerHook(other, true);
}

void PlayerCharacter::Describe(ls::ClassBuilder<PlayerCharacter>& c) {
  c("hitPoints", &PlayerCharacter::hitPoints)("invulnerable", &PlayerCharacter::invulnerable)(
      "oneTime", &PlayerCharacter::oneTime)("zoomed", &PlayerCharacter::zoomed)(
      "restarting", &PlayerCharacter::restarting)("rules", &PlayerCharacter::rules)(
      "SourceForVictory", &PlayerCharacter::SourceForVictory)("PickMedalSound",
                                                              &PlayerCharacter::PickMedalSound)(
      "VictorySound", &PlayerCharacter::VictorySound)("Rescued", &PlayerCharacter::Rescued)(
      "InnerCamera", &PlayerCharacter::InnerCamera)("CutSceneLast", &PlayerCharacter::CutSceneLast)(
      "innerCamera", &PlayerCharacter::innerCamera)("bulletTime", &PlayerCharacter::bulletTime)(
      "healthBar", &PlayerCharacter::healthBar)("ceasefire", &PlayerCharacter::ceasefire)(
      "hitsTaken", &PlayerCharacter::hitsTaken)
      .op("ApplyDamage", &PlayerCharacter::ApplyDamage);
}

}  // namespace fps

using fps::PlayerCharacter;
LS_REGISTER_CLASS(PlayerCharacter);
