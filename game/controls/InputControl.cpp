/*
 * Turns the virtual buttons and axes into plain flags and numbers, refreshed once per frame, and
 * switches the touch and scope widgets that depend on them. Awake resolves the input names to
 * handles, Start finds the player and walker, and Update reads everything in a fixed order. That
 * order matters, because WalkZoomRule runs before the fire, zoom and sprint flags are renewed and
 * so judges last frame's values. The remaining methods switch widgets on request, mostly picking
 * the entry of each per-gun list that matches the current gun.
 */
#include "game/controls/InputControl.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"

namespace {

// Entry i of a per-gun list, or nothing when the list is short.
ls::SceneObject* At(const std::vector<ls::Ref<ls::SceneObject>>& list, int i) {
  // The sign is tested before the cast, because a negative index turned into size_t would become a
  // huge number. With three entries, index 2 is the last valid one and 3 gives null.
  return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].get() : nullptr;
}

// Accepts null, so results of At and unset references can be passed straight in.
void SetActive(ls::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Read afresh on each call, so a weapon change takes effect at once. The GameManager instance has
// to exist by then.
int CurrentGun() {
  return GameManager::instance()->GunNum;
}

}  // namespace

// Looks up each name once and keeps the handle, so Update does not have to search by string. The
// names must match those the input setup uses.
void InputControl::Awake() {
  using input::VirtualInput;
  auto b = [](const char* name) { return VirtualInput::FindButton(name); };
  auto a = [](const char* name) { return VirtualInput::FindAxis(name); };
  in_.left = b("Left"), in_.right = b("Right"), in_.forward = b("Forward"), in_.back = b("Back");
  in_.sprint = b("Sprint"), in_.fire = b("Fire"), in_.jump = b("Jump"), in_.crouch = b("Crouch");
  in_.prone = b("Prone"), in_.leanLeft = b("Lean Left"), in_.leanRight = b("Lean Right"),
  in_.use = b("Use");
  in_.throwGrenade = b("Throw Grenade"), in_.zoom = b("Zoom"), in_.fireMode = b("Fire Mode");
  in_.melee = b("Melee Attack"), in_.flashlight = b("Toggle Flashlight"),
  in_.holster = b("Holster Weapon");
  in_.drop = b("Drop Weapon"), in_.bulletTime = b("Bullet Time"),
  in_.deadzoneAiming = b("Toggle Deadzone Aiming");
  in_.help = b("Help"), in_.mainMenu = b("Main Menu"), in_.pause = b("Pause");
  in_.selectNext = b("Select Next Weapon"), in_.selectPrev = b("Select Previous Weapon");
  in_.selectGrenade = b("Select Next Grenade");
  // Builds the names "Select Weapon 0" to "Select Weapon 9", with the array index equal to the
  // slot number.
  for (int slot = 0; slot < 10; ++slot)
    in_.selectWeapon[slot] = VirtualInput::FindButton("Select Weapon " + std::to_string(slot));
  in_.selectLauncher = b("Select Weapon 11");
  in_.moveX = a("Joystick Move X"), in_.moveY = a("Joystick Move Y");
  in_.lookX = a("Joystick Look X"), in_.lookY = a("Joystick Look Y");
  in_.dpadX = a("Xbox Dpad X"), in_.dpadY = a("Xbox Dpad Y"), in_.wheel = a("Mouse Scroll Wheel");
  in_.mouseX = a("Mouse X"), in_.mouseY = a("Mouse Y");
  in_.rightTrigger = a("Xbox R Trigger"), in_.leftTrigger = a("Xbox L Trigger");
}

void InputControl::Start() {
  // Both components are expected on this same object. Update tests the player before using it, and
  // the walker may be missing.
  PlayerComponent = object()->GetComponent<fps::PlayerCharacter>();
  walker_ = object()->GetComponent<fps::Walker>();
}

void InputControl::Update() {
  // Without a mission screen the player counts as acting. This is set ahead of the early return
  // below, so it stays current even while there is no player.
  acting = !missionScreen || missionScreen->activeInHierarchy();
  const input::VirtualInput* kit = input::VirtualInput::Current();
  // Fetched again each frame, and passed over below while it is unset or restarting.
  fps::PlayerCharacter* player = PlayerComponent.get();
  // 1. No player, or one that is restarting: only the fire hold lets go.
  if (!player || player->restarting || !kit) {
    fireHold = false;
    return;
  }
  // 2. Digital direction buttons.
  leftHold = kit->GetButton(in_.left);
  rightHold = kit->GetButton(in_.right);
  forwardHold = kit->GetButton(in_.forward);
  backHold = kit->GetButton(in_.back);
  // 3. The walk/zoom rule (with last frame's fire, zoom and sprint flags).
  WalkZoomRule();
  // 4. Digital axes; "Back" alone does not walk backwards.
  moveXButton = leftHold && !rightHold ? -1.0f : rightHold && !leftHold ? 1.0f : 0.0f;
  // Forward and back together cancel to 0. Walking backwards comes from the stick, whose negative
  // y is added in step 7.
  moveYButton = forwardHold && !backHold ? 1.0f : 0.0f;
  // 5. Move stick.
  moveInput = {kit->GetAxis(in_.moveX), kit->GetAxis(in_.moveY)};
  ApplyDeadzone(moveInput);
  // 6. Look stick.
  lookInput = {AccelerateInput(kit->GetAxis(in_.lookX)), AccelerateInput(kit->GetAxis(in_.lookY))};
  // The dead zone is applied after the acceleration curve, so it is measured on the curved value
  // and not on the raw stick.
  ApplyDeadzone(lookInput);
  // 7. The axes the kit reads.
  moveX = std::clamp(moveXButton + moveInput.x, -1.0f, 1.0f);
  // Button and stick add up and are then limited: the forward button with the stick at 0.5 gives
  // 1.5, which becomes 1.
  moveY = std::clamp(moveYButton + moveInput.y, -1.0f, 1.0f);
  // Look values are left unclamped, since mouse movement is not confined to the range -1 to 1.
  lookX = kit->GetAxisRaw(in_.mouseX) + lookInput.x;
  lookY = kit->GetAxisRaw(in_.mouseY) + lookInput.y;
  // 8. Triggers.
  fireHold = kit->GetAxisRaw(in_.rightTrigger) > 0.1f ? true : kit->GetButton(in_.fire);
  // The trigger keeps this set for as long as it is pulled past 0.1, while the button sets it only
  // in the frame it goes down.
  zoomHold = kit->GetAxisRaw(in_.leftTrigger) > 0.1f ? true : kit->GetButtonDown(in_.zoom);
  // 9. The delayed sprint latch.
  const float now = float(ls::Time::time);
  if (LocalsprintHold) {
    if (!SprintpressDelayCalled) {
      SprintpressDelayCalled = true;
      SprintpressDelayCounter = now + SprintpressDelay;
    }
    if (now > SprintpressDelayCounter) sprintHold = true;
  } else {
    sprintHold = false;
    SprintpressDelayCounter = 0.0f;
    SprintpressDelayCalled = false;
  }
  // 10, 11. The d-pad, as one-frame presses.
  ReadDpad(kit->GetAxis(in_.dpadX), xboxDpadLeftHold, xboxDpadRightHold, xboxDpadLeftPress,
           xboxDpadRightPress, xbdpLstate, xbdpRstate);
  // For the vertical axis the low side is down and the high side is up, so the down flags have to
  // come first in each pair.
  ReadDpad(kit->GetAxis(in_.dpadY), xboxDpadDownHold, xboxDpadUpHold, xboxDpadDownPress,
           xboxDpadUpPress, xbdpDstate, xbdpUstate);
  // 12. The wheel.
  mouseWheel = kit->GetAxis(in_.wheel);
  // 13. Everything else.
  firePress = kit->GetButtonDown(in_.fire);
  zoomPress = kit->GetButtonDown(in_.zoom);
  fireModePress = kit->GetButtonDown(in_.fireMode);
  jumpHold = kit->GetButton(in_.jump);
  jumpPress = kit->GetButtonDown(in_.jump);
  crouchHold = kit->GetButton(in_.crouch);
  proneHold = kit->GetButton(in_.prone);
  sprintHold = kit->GetButton(in_.sprint);
  leanLeftHold = kit->GetButton(in_.leanLeft);
  leanRightHold = kit->GetButton(in_.leanRight);
  useHold = kit->GetButton(in_.use);
  usePress = kit->GetButtonDown(in_.use);
  usePressUp = kit->GetButtonUp(in_.use);
  grenadeHold = kit->GetButton(in_.throwGrenade);
  meleePress = kit->GetButtonDown(in_.melee);
  flashlightPress = kit->GetButtonDown(in_.flashlight);
  holsterPress = kit->GetButtonDown(in_.holster);
  dropPress = kit->GetButtonDown(in_.drop);
  bulletTimePress = kit->GetButtonDown(in_.bulletTime);
  deadzonePress = kit->GetButtonDown(in_.deadzoneAiming);
  helpPress = kit->GetButtonDown(in_.help);
  menuPress = kit->GetButtonDown(in_.mainMenu);
  pausePress = kit->GetButtonDown(in_.pause);
  selectNextPress = kit->GetButtonDown(in_.selectNext);
  selectPrevPress = kit->GetButtonDown(in_.selectPrev);
  selectGrenPress = kit->GetButtonDown(in_.selectGrenade);
  // The position in this array is the slot number, so the order must not change. Entry 0 only
  // holds the place; the loop starts at 1 and slot 0 is read on its own below.
  bool* weapon_presses[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press,
                              &selectWeap3Press, &selectWeap4Press, &selectWeap5Press,
                              &selectWeap6Press, &selectWeap7Press, &selectWeap8Press,
                              &selectWeap9Press};
  for (int slot = 1; slot <= 9; ++slot)
    *weapon_presses[slot] = kit->GetButtonDown(in_.selectWeapon[slot]);
  selectWeap0Press = kit->GetButtonDown(in_.selectWeapon[0]);
  selectWeap11Press = kit->GetButtonDown(in_.selectLauncher);
}

// Decides from the stick and the player's state whether the zoom button is on offer. Update must
// have checked the input kit and the player first, because both are used here without a test. An
// early return leaves the toggles and widgets as the previous frame left them.
void InputControl::WalkZoomRule() {
  const input::VirtualInput* kit = input::VirtualInput::Current();
  fps::PlayerCharacter* player = PlayerComponent.get();
  fps::Walker* walker = walker_.get();
  // These are the stick values before the dead zone, so even slight drift counts as movement in
  // the tests below.
  const float y = kit->GetAxis(in_.moveY);
  const float x = kit->GetAxis(in_.moveX);
  // Both flags still hold last frame's values, as Update renews them only after this call.
  const bool zooming = zoomPress && zoomHold;
  const bool firing = fireHold && firePress;
  // Without a walker neither sprinting nor swimming is possible, and the choice falls to the other
  // two cases.
  const bool sprinting = walker && walker->sprinting;
  const bool in_water = walker && walker->inWater;
  const int g = CurrentGun();
  if (y != 0.0f && (sprinting || in_water)) {  // case A
    // A zoom or shot that has just started is not disturbed by hiding its button.
    if (zooming || firing) return;
    toggleCameraHold = toggleCameraDown = true;
    SetActive(ZoomButton.get(), false);
    // Water also ends a zoom already in progress, so the slider and scope of the current gun are
    // taken down with it.
    if (in_water) {
      player->zoomed = false;
      SetActive(At(ButtonArray, 1), false);
      SetActive(At(Sliders, g), false);
      SetActive(At(Scopes, g), false);
    }
  } else if ((x == 0.0f && std::abs(y) < 0.2f) || sprintHold ||
             kit->GetButton(in_.sprint)) {  // case B1
    // Standing still means x exactly 0 and y within 0.2: x = 0 with y = 0.15 counts as still,
    // whereas x = 0.01 or y = 0.2 counts as walking. A held sprint lands here too when the first
    // case did not apply.
    if (firing) return;
    toggleCameraHold = toggleCameraDown = false;
    // The reload lock-out keeps the zoom button hidden until WaitIt.
    if (ls::SceneObject* zoom = ZoomButton.get();
        zoom && !reloadPress && !zoom->activeInHierarchy())
      zoom->SetActive(true);
    // Brings back the button that the water case hides.
    if (ls::SceneObject* button = At(ButtonArray, 1); button && !button->activeInHierarchy())
      button->SetActive(true);
  } else {  // case B2: walking
    // A player who is already zoomed keeps the zoom button while walking, as it is needed to leave
    // the zoom.
    if (zooming || firing || player->zoomed) return;
    toggleCameraHold = toggleCameraDown = true;
    SetActive(ZoomButton.get(), false);
  }
}

// Turns one axis into two holds and two one-frame presses, with the state flags remembering the
// side between calls. For axis values 0, 1, 1, 0 the high hold reads off, on, on, off, and the
// high press off, on, off, off.
void InputControl::ReadDpad(float axis, bool& low_hold, bool& high_hold, bool& low_press,
                            bool& high_press, bool& low_state, bool& high_state) {
  if (axis > 0.0f) {
    low_hold = false;
    high_hold = true;
    // Forgetting the opposite side lets a direct swing from one end to the other count as a new
    // press.
    low_state = false;
    if (!high_state) {
      high_press = true;
      high_state = true;
    } else {
      high_press = false;
    }
  } else if (axis < 0.0f) {
    high_hold = false;
    low_hold = true;
    high_state = false;
    if (!low_state) {
      low_press = true;
      low_state = true;
    } else {
      low_press = false;
    }
  } else {
    // Returning to the centre re-arms both sides for their next press.
    low_hold = high_hold = low_press = high_press = low_state = high_state = false;
  }
}

// Treats the stick as a circle, so its direction is kept and only its length changes. With a dead
// zone of 0.25, a length of 0.625 becomes (0.625 - 0.25) / 0.75 = 0.5, and the output starts from
// 0 at the edge without a jump. The dead zone must stay below 1, or the division fails.
void InputControl::ApplyDeadzone(glm::vec2& stick) const {
  const float m = glm::length(stick);
  // The separate test for zero protects the division by the length when the dead zone itself is 0.
  if (m < deadzone || m == 0.0f) {
    stick = {0.0f, 0.0f};
    return;
  }
  stick = stick / m * ((m - deadzone) / (1.0f - deadzone));
}

// The factors 0.125 and 8 cancel, leaving the input times its own size: the sign is kept and small
// movements become finer. The time factor is 1 at 60 frames per second, so 0.5 gives 0.25 there
// and 0.5 at 30 frames per second.
float InputControl::AccelerateInput(float input) {
  return input * 0.125f * (std::abs(input) * 8.0f) * ls::Time::smoothDeltaTime * 60.0f;
}

void InputControl::ButtonOff() {
  for (auto& b : ButtonArray) SetActive(b.get(), false);
}

void InputControl::ButtonOn() {
  for (auto& b : ButtonArray) SetActive(b.get(), true);
}

// Swaps between the scope view and the gun view: slider and scope follow the argument, while the
// gun model, the arms and the listed widgets take the opposite.
void InputControl::SniperScopeEnable(bool on) {
  fps::PlayerCharacter* player = PlayerComponent.get();
  // With a missing or dead player the call is ignored in both directions, so it does not close an
  // open scope either.
  if (!player || player->hitPoints <= 0.0f) return;
  const int g = CurrentGun();
  ls::Log::Write(std::to_string(g));
  SetActive(At(Sliders, g), on);
  SetActive(At(Scopes, g), on);
  SetActive(At(Snipers, g), !on);
  SetActive(At(Arms, g), !on);
  const int mode = ls::PrefStore::GetInt(keys::kMissionMode, 2);
  // The switch button returns on leaving the scope, except in mission mode 2, which is also the
  // fallback value passed to the lookup above.
  SetActive(GunSwitchButton.get(), !on && mode != 2);
  for (auto& widget : hideZomedUI) SetActive(widget.get(), !on);
}

// Touches only the slider and scope, without the player check or the gun and arms swap of
// SniperScopeEnable.
void InputControl::ShowScopeOverlay(bool on) {
  const int g = CurrentGun();
  SetActive(At(Sliders, g), on);
  SetActive(At(Scopes, g), on);
}

void InputControl::FlashHitMarker() {
  SetActive(HitMarker.get(), true);
  // Drops a hide still pending from an earlier hit, so the marker stays for the full time after
  // the latest one. The string is the name given to the method in Describe, and the two must
  // agree.
  CancelInvoke("HideHitMarker");
  Invoke("HideHitMarker", kHitMarkerTime);
}

void InputControl::HideHitMarker() {
  SetActive(HitMarker.get(), false);
}

float InputControl::ScopeZoom() const {
  ls::SceneObject* slider = At(Sliders, CurrentGun());
  auto* zoom = slider ? slider->GetComponent<ls::Slider>() : nullptr;
  // A gun without a slider gets a neutral zoom of 1.
  return zoom ? zoom->value() : 1.0f;
}

// Locks zooming out for 3.3 seconds. While reloadPress is set, the standing case of WalkZoomRule
// leaves the zoom button hidden; WaitIt ends the lock.
void InputControl::Reload() {
  reloadPress = true;
  SetActive(ZoomButton.get(), false);
  Invoke("WaitIt", 3.3f);
}

void InputControl::WaitIt() {
  // Shown without looking at movement; if the player is walking, WalkZoomRule can hide it again on
  // the next frame.
  SetActive(ZoomButton.get(), true);
  reloadPress = false;
}

void InputControl::PointewDownSprint() {
  ls::Log::Write("Down");
  sprintHold = forwardHold = toggleCameraHold = toggleCameraDown = true;
}

void InputControl::PointerUPSprint() {
  ls::Log::Write("Up");
  // sprintHold is not cleared here; Update sets it from the Sprint button.
  forwardHold = toggleCameraHold = toggleCameraDown = false;
}

void InputControl::SomeWait() {
  // Takes the gun from the stored preference, whereas the other methods ask GameManager for its
  // current number.
  SetActive(At(Snipers, ls::PrefStore::GetInt(keys::kCurrentGun)), false);
}

// Moves everything in the same direction: scope, gun model and arms all appear or vanish together,
// unlike the swap in SniperScopeEnable. The player's health and the mission mode play no part.
void InputControl::DisableEnableAll(bool on) {
  const int g = CurrentGun();
  SetActive(At(Sliders, g), on);
  SetActive(At(Scopes, g), on);
  SetActive(At(Snipers, g), on);
  SetActive(At(Arms, g), on);
  SetActive(GunSwitchButton.get(), on);
}

void InputControl::Describe(ls::ClassBuilder<InputControl>& c) {
  using IC = InputControl;
  // Pairs fields and operations with string names. "HideHitMarker" and "WaitIt" are also the
  // strings passed to Invoke, so renaming one means changing both places. The input handles and
  // the walker are not listed, as Awake and Start fill them in.
  c("PlayerComponent", &IC::PlayerComponent)("fireHold", &IC::fireHold)(
      "firePress", &IC::firePress)("reloadPress", &IC::reloadPress)(
      "fireModePress", &IC::fireModePress)("jumpHold", &IC::jumpHold)("jumpPress", &IC::jumpPress)(
      "crouchHold", &IC::crouchHold)("proneHold", &IC::proneHold)("sprintHold", &IC::sprintHold)(
      "LocalsprintHold", &IC::LocalsprintHold)("SprintpressDelay", &IC::SprintpressDelay)(
      "SprintpressDelayCounter", &IC::SprintpressDelayCounter)(
      "SprintpressDelayCalled", &IC::SprintpressDelayCalled)("zoomHold", &IC::zoomHold)(
      "zoomPress", &IC::zoomPress)("leanLeftHold", &IC::leanLeftHold)(
      "leanRightHold", &IC::leanRightHold)("useHold", &IC::useHold)("usePress", &IC::usePress)(
      "usePressUp", &IC::usePressUp)("toggleCameraHold", &IC::toggleCameraHold)(
      "toggleCameraDown", &IC::toggleCameraDown)("grenadeHold", &IC::grenadeHold)(
      "deadzonePress", &IC::deadzonePress)("meleePress", &IC::meleePress)(
      "flashlightPress", &IC::flashlightPress)("holsterPress", &IC::holsterPress)(
      "dropPress", &IC::dropPress)("bulletTimePress", &IC::bulletTimePress)(
      "moveHold", &IC::moveHold)("movePress", &IC::movePress)("throwHold", &IC::throwHold)(
      "helpPress", &IC::helpPress)("menuPress", &IC::menuPress)("pausePress", &IC::pausePress)(
      "selectNextPress", &IC::selectNextPress)("selectPrevPress", &IC::selectPrevPress)(
      "selectGrenPress", &IC::selectGrenPress)("selectWeap1Press", &IC::selectWeap1Press)(
      "selectWeap2Press", &IC::selectWeap2Press)("selectWeap3Press", &IC::selectWeap3Press)(
      "selectWeap4Press", &IC::selectWeap4Press)("selectWeap5Press", &IC::selectWeap5Press)(
      "selectWeap6Press", &IC::selectWeap6Press)("selectWeap7Press", &IC::selectWeap7Press)(
      "selectWeap8Press", &IC::selectWeap8Press)("selectWeap9Press", &IC::selectWeap9Press)(
      "selectWeap0Press", &IC::selectWeap0Press)("mouseWheel", &IC::mouseWheel)(
      "leftHold", &IC::leftHold)("rightHold", &IC::rightHold)("forwardHold", &IC::forwardHold)(
      "backHold", &IC::backHold)("moveXButton", &IC::moveXButton)("moveYButton", &IC::moveYButton)(
      "deadzone", &IC::deadzone)("moveInput", &IC::moveInput)("lookInput", &IC::lookInput)(
      "moveX", &IC::moveX)("moveY", &IC::moveY)("lookX", &IC::lookX)("lookY", &IC::lookY)(
      "acting", &IC::acting)("missionScreen", &IC::missionScreen)("HitMarker", &IC::HitMarker)(
      "xboxDpadLeftHold", &IC::xboxDpadLeftHold)("xboxDpadRightHold", &IC::xboxDpadRightHold)(
      "xboxDpadUpHold", &IC::xboxDpadUpHold)("xboxDpadDownHold", &IC::xboxDpadDownHold)(
      "xboxDpadLeftPress", &IC::xboxDpadLeftPress)("xboxDpadRightPress", &IC::xboxDpadRightPress)(
      "xboxDpadUpPress", &IC::xboxDpadUpPress)("xboxDpadDownPress", &IC::xboxDpadDownPress)(
      "xbdpLstate", &IC::xbdpLstate)("xbdpRstate", &IC::xbdpRstate)("xbdpUstate", &IC::xbdpUstate)(
      "xbdpDstate", &IC::xbdpDstate)("Sliders", &IC::Sliders)("Scopes", &IC::Scopes)(
      "Snipers", &IC::Snipers)("Arms", &IC::Arms)("GunSwitchButton", &IC::GunSwitchButton)(
      "yes", &IC::yes)("ButtonArray", &IC::ButtonArray)("ZoomButton", &IC::ZoomButton)(
      "SnipersTPS", &IC::SnipersTPS)("hideZomedUI", &IC::hideZomedUI)("selectWeap11Press",
                                                                      &IC::selectWeap11Press)
      .op("ButtonOff", &IC::ButtonOff)
      .op("ButtonOn", &IC::ButtonOn)
      .op("SniperScopeEnable", &IC::SniperScopeEnable)
      .op("Reload", &IC::Reload)
      .op("HideHitMarker", &IC::HideHitMarker)
      .op("WaitIt", &IC::WaitIt)
      .op("PointewDownSprint", &IC::PointewDownSprint)
      .op("PointerUPSprint", &IC::PointerUPSprint)
      .op("SomeWait", &IC::SomeWait)
      .op("DisableEnableAll", &IC::DisableEnableAll)
      .op("AccelerateInput", &IC::AccelerateInput);
}
LS_REGISTER_CLASS(InputControl);
