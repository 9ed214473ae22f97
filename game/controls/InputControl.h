#pragma once
// The single place where player input enters the game. Each frame it reads
// the touch-input kit by name and leaves plain flags and axes in its fields
// for the first-person kit; it also owns the sniper-scope overlay of the
// current gun, the reload lock-out of the zoom button, and the rule that the
// view goes to third person while walking.
#include <vector>

#include <glm/vec2.hpp>

#include "kits/fps/InputBridge.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Walker.h"
#include "kits/input/VirtualInput.h"

class InputControl : public fps::InputBridge {
 public:
  static constexpr float kHitMarkerTime = 0.25f;  // scaled seconds

 private:
  ls::Ref<fps::PlayerCharacter> PlayerComponent;

 public:
  // fireHold … sprintHold: see fps::InputBridge.
  bool LocalsprintHold = false;
  float SprintpressDelay = 0.0f;

 private:
  float SprintpressDelayCounter = 0.0f;
  bool SprintpressDelayCalled = false;

 public:
  // zoomHold … selectWeap0Press, mouseWheel: see fps::InputBridge.
  bool leftHold = false;
  bool rightHold = false;
  bool forwardHold = false;
  bool backHold = false;
  float moveXButton = 0.0f;
  float moveYButton = 0.0f;
  float deadzone = 0.2f;

 private:
  glm::vec2 moveInput{0.0f};
  glm::vec2 lookInput{0.0f};

 public:
  // moveX, moveY, lookX, lookY: see fps::InputBridge.
  bool xboxDpadLeftHold = false;
  bool xboxDpadRightHold = false;
  bool xboxDpadUpHold = false;
  bool xboxDpadDownHold = false;
  bool xboxDpadLeftPress = false;
  bool xboxDpadRightPress = false;
  bool xboxDpadUpPress = false;
  bool xboxDpadDownPress = false;

 private:
  bool xbdpLstate = false;
  bool xbdpRstate = false;
  bool xbdpUstate = false;
  bool xbdpDstate = false;

 public:
  std::vector<ls::Ref<ls::SceneObject>> Sliders;  // per gun: zoom slider in scope view
  std::vector<ls::Ref<ls::SceneObject>> Scopes;   // per gun: scope overlay
  std::vector<ls::Ref<ls::SceneObject>> Snipers;  // per gun: first-person gun model
  std::vector<ls::Ref<ls::SceneObject>> Arms;     // per gun: first-person arms
  ls::Ref<ls::SceneObject> GunSwitchButton;
  bool yes = false;
  std::vector<ls::Ref<ls::SceneObject>>
      ButtonArray;  // action buttons; entry 1 follows the walk rule
  ls::Ref<ls::SceneObject> ZoomButton;
  std::vector<ls::Ref<ls::SceneObject>> SnipersTPS;
  std::vector<ls::Ref<ls::SceneObject>> hideZomedUI;  // hidden while the scope is up
  // The mission screen: while it is hidden (a cut scene plays) the player
  // does not act.
  ls::Ref<ls::SceneObject> missionScreen;
  ls::Ref<ls::SceneObject> HitMarker;  // shown a moment when a shot strikes

  void Awake() override;
  void Start() override;
  void Update() override;

  void ButtonOff();
  void ButtonOn() override;
  void SniperScopeEnable(bool on) override;
  void ShowScopeOverlay(bool on) override;
  void FlashHitMarker() override;
  void HideHitMarker();
  float ScopeZoom() const override;
  void Reload() override;
  void WaitIt();
  void PointewDownSprint();
  void PointerUPSprint();
  void SomeWait();
  void DisableEnableAll(bool on);

  static void Describe(ls::ClassBuilder<InputControl>& c);

 private:
  float AccelerateInput(float input);
  void WalkZoomRule();
  void ReadDpad(float axis, bool& low_hold, bool& high_hold, bool& low_press, bool& high_press,
                bool& low_state, bool& high_state);
  void ApplyDeadzone(glm::vec2& stick) const;

  // Input handles, looked up once.
  struct Names;
  struct Handles {
    input::ButtonId left, right, forward, back, sprint, fire, jump, crouch, prone, leanLeft,
        leanRight, use, throwGrenade, zoom, fireMode, melee, flashlight, holster, drop, bulletTime,
        deadzoneAiming, help, mainMenu, pause, selectNext, selectPrev, selectGrenade,
        selectWeapon[10], selectLauncher;
    input::AxisId moveX, moveY, lookX, lookY, dpadX, dpadY, wheel, mouseX, mouseY, rightTrigger,
        leftTrigger;
  } in_{};
  ls::Ref<fps::Walker> walker_;
};
