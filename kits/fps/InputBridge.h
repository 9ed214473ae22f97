#pragma once
// What the first-person kit reads from the player's input each frame, and
// the calls it makes back. The game's input bridge (a behaviour on the
// player's object) fills these fields from the touch-input kit.
#include "engine/Behaviour.h"

namespace fps {

// The loadout's slot of a rocket launcher, chosen by "Select Weapon 11".
inline constexpr int kLauncherSlot = 11;

class InputBridge : public ls::Behaviour {
 public:
  bool fireHold = false;
  bool firePress = false;
  bool reloadPress = false;
  bool fireModePress = false;
  bool jumpHold = false;
  bool jumpPress = false;
  bool crouchHold = false;
  bool proneHold = false;
  bool sprintHold = false;
  bool zoomHold = false;  // a one-frame request to toggle the zoom
  bool zoomPress = false;
  bool leanLeftHold = false;
  bool leanRightHold = false;
  bool useHold = false;
  bool usePress = false;
  bool usePressUp = false;
  bool toggleCameraHold = false;
  bool toggleCameraDown = false;
  bool grenadeHold = false;
  bool deadzonePress = false;
  bool meleePress = false;
  bool flashlightPress = false;
  bool holsterPress = false;
  bool dropPress = false;
  bool bulletTimePress = false;
  bool moveHold = false;
  bool movePress = false;
  bool throwHold = false;
  bool helpPress = false;
  bool menuPress = false;
  bool pausePress = false;
  bool selectNextPress = false;
  bool selectPrevPress = false;
  bool selectGrenPress = false;
  bool selectWeap1Press = false;
  bool selectWeap2Press = false;
  bool selectWeap3Press = false;
  bool selectWeap4Press = false;
  bool selectWeap5Press = false;
  bool selectWeap6Press = false;
  bool selectWeap7Press = false;
  bool selectWeap8Press = false;
  bool selectWeap9Press = false;
  bool selectWeap0Press = false;
  // "Select Weapon 11": the slot after the grenade's, the rocket launcher
  // of the missions that have one.
  bool selectWeap11Press = false;
  float mouseWheel = 0.0f;
  float moveX = 0.0f;  // strafe, -1..1
  float moveY = 0.0f;  // forward, -1..1
  float lookX = 0.0f;  // yaw input
  float lookY = 0.0f;  // pitch input
  // False while the player cannot act (a cut scene is showing): the kit
  // then leaves the player as they are, whatever the fields say.
  bool acting = true;

  // The kit's calls into the bridge.
  virtual void SniperScopeEnable(bool on) = 0;  // the zoom went on or off
  virtual void Reload() = 0;                    // a shot of bullet time hit nothing
  virtual void ButtonOn() = 0;                  // a weapon was chosen by number
  // Shows or hides the current gun's scope overlay and zoom slider alone
  // (bullet time hides them while its camera shows the shot).
  virtual void ShowScopeOverlay(bool) {}
  // A shot of the player's struck an enemy.
  virtual void FlashHitMarker() {}
  // The current gun's scope zoom (its zoom slider's value); 1 = none.
  virtual float ScopeZoom() const { return 1.0f; }

  // The slot a "Select Weapon n" press asks for (slot n), or -1.
  int RequestedSlot() const;
};

}  // namespace fps
