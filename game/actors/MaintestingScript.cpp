/*
 * Looks the player up once in Start and keeps it; AllWeapons then searches for the weapon switcher
 * at each call, so it finds the one present at that moment.
 */
#include "game/actors/MaintestingScript.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Register.h"
#include "kits/fps/WeaponSwitcher.h"

// The player is the one whose view the main camera is.
void MaintestingScript::Start() {
  if (ls::Camera* eye = ls::Camera::main())
    PlayerComponent = eye->object()->GetComponentInParent<fps::PlayerCharacter>();
  // Reached when there is no main camera or no player character above it: any player character in
  // the scene will do.
  if (!PlayerComponent) PlayerComponent = ls::FindObjectOfType<fps::PlayerCharacter>();
}

void MaintestingScript::AllWeapons() {
  fps::PlayerCharacter* player = PlayerComponent.get();
  // With a player known, only a switcher below that player is used.
  auto* switcher = player ? player->object()->GetComponentInChildren<fps::WeaponSwitcher>()
                          : ls::FindObjectOfType<fps::WeaponSwitcher>();
  if (switcher) switcher->GiveAllWeapons();
}

void MaintestingScript::Describe(ls::ClassBuilder<MaintestingScript>& c) {
  c("PlayerComponent", &MaintestingScript::PlayerComponent)
      .op("AllWeapons", &MaintestingScript::AllWeapons);
}
LS_REGISTER_CLASS(MaintestingScript);
