// The input bridge: sticks, buttons, triggers and d-pad into flags and axes,
// the walk/zoom rule, the scope view and the reload lock-out.
#include <gtest/gtest.h>

#include "tests/support/PlayerFixture.h"

namespace {

using ls::testing::PlayerFixture;

class InputControlTest : public PlayerFixture {
 protected:
  // Sets the raw axes only. The bridge's values change at the next Frame, and the axes keep their
  // values until they are set again.
  void Stick(float x, float y) {
    script.SetAxis("Joystick Move X", x);
    script.SetAxis("Joystick Move Y", y);
  }
};

// The dead zone is taken on the stick's length and the direction is kept: a length L becomes (L -
// 0.2) / 0.8. A zone on each axis by itself would turn (0.6, 0.8) into (0.5, 0.75), which the
// fourth case rules out.
TEST_F(InputControlTest, MoveStickHasARadialDeadZone) {
  struct Case {
    float x, y;
    float moveX, moveY;
  } cases[] = {
      {0.1f, 0.1f, 0.0f, 0.0f},  // length 0.14: inside
      {0.2f, 0.0f, 0.0f, 0.0f},  // exactly the dead zone: still nothing
      {0.0f, 0.6f, 0.0f, 0.5f},  // (0.6 - 0.2) / 0.8
      {0.6f, 0.8f, 0.6f, 0.8f},  // full deflection keeps length 1
      {-1.0f, 0.0f, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    Stick(c.x, c.y);
    Frame();
    EXPECT_NEAR(bridge->moveX, c.moveX, 1e-5f) << c.x << "," << c.y;
    EXPECT_NEAR(bridge->moveY, c.moveY, 1e-5f) << c.x << "," << c.y;
  }
}

// moveY is the sum of the stick and the button, while moveYButton shows the button alone. With the
// stick at -1 and "Forward" held, the button still reads 1 but moveY is -1 + 1 = 0.
TEST_F(InputControlTest, DigitalButtonsGiveStrafeAndForwardOnly) {
  struct Case {
    // Needs at least one name, because the failure messages read held[0].
    std::vector<const char*> held;
    float stickY;
    float moveXButton, moveYButton, moveY;
  } cases[] = {
      {{"Left"}, 0.0f, -1.0f, 0.0f, 0.0f},
      {{"Right"}, 0.0f, 1.0f, 0.0f, 0.0f},
      {{"Left", "Right"}, 0.0f, 0.0f, 0.0f, 0.0f},
      {{"Back"}, 0.0f, 0.0f, 0.0f, 0.0f},  // no walking backwards on the button
      {{"Forward"}, 0.0f, 0.0f, 1.0f, 1.0f},
      {{"Forward"}, -1.0f, 0.0f, 1.0f, 0.0f},  // the stick held back cancels it
      {{"Forward", "Back"}, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Holds outlast a case. Without this release, "Left" from the first case would cancel "Right"
    // in the second.
    for (const char* name : {"Left", "Right", "Forward", "Back"}) script.Release(name);
    for (const char* name : c.held) script.Hold(name);
    Stick(0.0f, c.stickY);
    Frame();
    EXPECT_EQ(bridge->moveXButton, c.moveXButton) << c.held.size() << " " << c.held[0];
    EXPECT_EQ(bridge->moveYButton, c.moveYButton) << c.held[0];
    EXPECT_NEAR(bridge->moveY, c.moveY, 1e-6f) << c.held[0];
  }
}

// The curve squares the stick before the dead zone is cut: 0.5 becomes 0.25, then (0.25 - 0.2) /
// 0.8 = 0.0625. In the other order the result would be 0.375 squared, about 0.14.
TEST_F(InputControlTest, LookStickFollowsTheCurveThenTheDeadZone) {
  script.SetAxis("Joystick Look X", 0.5f);
  Frames(3);  // the smoothed frame time settles at 1/60 s
  EXPECT_NEAR(bridge->lookX, 0.0625f, 1e-4f);
  script.SetAxis("Joystick Look X", 0.4f);
  Frame();
  EXPECT_EQ(bridge->lookX, 0.0f) << "0.16 after the curve is inside the dead zone";
  // The look stick is still at 0.4 and gives nothing, so the whole 2.5 comes from the mouse, with
  // neither curve nor dead zone.
  script.SetAxis("Mouse X", 2.5f);
  Frame();
  EXPECT_FLOAT_EQ(bridge->lookX, 2.5f) << "the mouse adds as it is";
}

TEST_F(InputControlTest, TriggersFireAndZoomAboveATenth) {
  script.SetAxis("Xbox R Trigger", 0.1f);
  Frame();
  EXPECT_FALSE(bridge->fireHold);
  script.SetAxis("Xbox R Trigger", 0.11f);
  Frame();
  EXPECT_TRUE(bridge->fireHold);
  // The trigger is let go as the button goes down, so the hold checked next can only come from the
  // button.
  script.SetAxis("Xbox R Trigger", 0.0f);
  script.Hold("Fire");
  Frame();
  EXPECT_TRUE(bridge->fireHold);
  EXPECT_TRUE(bridge->firePress);
  Frame();
  EXPECT_TRUE(bridge->fireHold);
  EXPECT_FALSE(bridge->firePress);
  // "Zoom" is a one-frame request, although the flag is called a hold.
  script.Hold("Zoom");
  Frame();
  EXPECT_TRUE(bridge->zoomHold);
  // "Zoom" is still held in the script here, yet the flag drops.
  Frame();
  EXPECT_FALSE(bridge->zoomHold);
}

TEST_F(InputControlTest, DpadPressesLastOneFrame) {
  script.SetAxis("Xbox Dpad X", 1.0f);
  Frame();
  EXPECT_TRUE(bridge->xboxDpadRightHold);
  EXPECT_TRUE(bridge->xboxDpadRightPress);
  Frames(3);
  EXPECT_TRUE(bridge->xboxDpadRightHold);
  EXPECT_FALSE(bridge->xboxDpadRightPress);
  // The axis has to come back to rest before the same direction can count as a new press.
  script.SetAxis("Xbox Dpad X", 0.0f);
  Frame();
  EXPECT_FALSE(bridge->xboxDpadRightHold);
  script.SetAxis("Xbox Dpad X", 1.0f);
  Frame();
  EXPECT_TRUE(bridge->xboxDpadRightPress) << "pressed again";
  script.SetAxis("Xbox Dpad Y", -1.0f);
  Frame();
  EXPECT_TRUE(bridge->xboxDpadDownPress);
  EXPECT_TRUE(bridge->xboxDpadDownHold);
  EXPECT_FALSE(bridge->xboxDpadUpHold);
}

TEST_F(InputControlTest, WalkingShowsThePlayerAndRestingTheZoomButton) {
  Stick(0.0f, 0.8f);
  Frame();  // the rule reads last frame's sprint flag: walking
  EXPECT_TRUE(bridge->toggleCameraHold);
  EXPECT_TRUE(bridge->toggleCameraDown);
  EXPECT_FALSE(Active(bridge->ZoomButton));
  // Switched off by hand, so the check below shows that the resting frame itself turns it back on.
  bridge->ButtonArray[1]->SetActive(false);
  // 0.1 lies inside the 0.2 dead zone, so the player counts as resting although the stick is not
  // quite centred.
  Stick(0.0f, 0.1f);
  Frame();
  EXPECT_FALSE(bridge->toggleCameraHold);
  EXPECT_FALSE(bridge->toggleCameraDown);
  EXPECT_TRUE(Active(bridge->ZoomButton));
  EXPECT_TRUE(Active(bridge->ButtonArray[1]));
  // Zoomed in, walking keeps the first-person view.
  character->zoomed = true;
  Stick(0.0f, 0.8f);
  Frame();
  EXPECT_FALSE(bridge->toggleCameraDown);
}

TEST_F(InputControlTest, WadingDropsTheZoomAndItsWidgets) {
  // Has to come before SniperScopeEnable, which swaps the widgets of the gun that is current at
  // the call.
  GameManager::instance()->GunNum = 1;
  bridge->SniperScopeEnable(true);
  character->zoomed = true;
  // Makes sure the scope is up first. Otherwise the checks that it is hidden could pass without
  // the wading rule doing anything.
  ASSERT_TRUE(Active(bridge->Scopes[1]));
  walker->inWater = true;
  Stick(0.0f, 0.5f);
  Frame();
  EXPECT_FALSE(character->zoomed);
  EXPECT_FALSE(Active(bridge->Sliders[1]));
  EXPECT_FALSE(Active(bridge->Scopes[1]));
  EXPECT_FALSE(Active(bridge->ButtonArray[1]));
  // Being zoomed would keep the first-person view while walking, so this also shows that the zoom
  // is dropped before the view is chosen in the same frame.
  EXPECT_TRUE(bridge->toggleCameraDown);
}

// The gun switch shows only in mode 1 with the scope down. Scope and slider follow the flag, and
// the gun's other widgets do the opposite. The cases share one bridge, so each starts from the
// widgets the last one left.
TEST_F(InputControlTest, ScopeViewSwapsTheCurrentGunsWidgets) {
  struct Case {
    int mode;
    bool on;
    bool gun_switch;
  } cases[] = {{2, true, false}, {2, false, false}, {1, true, false}, {1, false, true}};
  for (const Case& c : cases) {
    ls::PrefStore::SetInt("mode", c.mode);
    bridge->SniperScopeEnable(c.on);
    EXPECT_EQ(Active(bridge->GunSwitchButton), c.gun_switch) << "mode " << c.mode << " on " << c.on;
    EXPECT_EQ(Active(bridge->Scopes[0]), c.on);
    EXPECT_EQ(Active(bridge->Sliders[0]), c.on);
    EXPECT_EQ(Active(bridge->Snipers[0]), !c.on);
    EXPECT_EQ(Active(bridge->Arms[0]), !c.on);
    EXPECT_EQ(Active(bridge->hideZomedUI[0]), !c.on);
    EXPECT_FALSE(Active(bridge->Scopes[1])) << "other guns are left alone";
  }
  // Without "mode" the campaign is assumed: no gun switch.
  ls::PrefStore::DeleteAll();
  bridge->SniperScopeEnable(false);
  EXPECT_FALSE(Active(bridge->GunSwitchButton));
  // A dead player's view does not change.
  character->hitPoints = 0.0f;
  bridge->SniperScopeEnable(true);
  EXPECT_FALSE(Active(bridge->Scopes[0]));
}

// The lock runs on scaled time and ends about 3.3 s after Reload: 197 frames of 1/60 s are 3.28 s,
// still locked, and 199 are 3.32 s, free again. The 600 frames at scale 0 add nothing to it.
TEST_F(InputControlTest, ReloadLocksTheZoomButtonForScaledSeconds) {
  bridge->Reload();
  EXPECT_TRUE(bridge->reloadPress);
  EXPECT_FALSE(Active(bridge->ZoomButton));
  ls::Time::timeScale = 0.0f;
  Frames(600);
  EXPECT_FALSE(Active(bridge->ZoomButton)) << "a paused game keeps the lock";
  ls::Time::timeScale = 1.0f;
  Frames(197);  // 3.28 s
  EXPECT_TRUE(bridge->reloadPress);
  Frames(2);
  EXPECT_FALSE(bridge->reloadPress);
  EXPECT_TRUE(Active(bridge->ZoomButton));
}

TEST_F(InputControlTest, RestartingPlayerOnlyLetsGoOfFire) {
  script.Hold("Fire");
  script.Hold("Jump");
  Frame();
  character->restarting = true;
  // Let go in the same step as the restart begins. The bridge no longer takes in input, so
  // jumpHold stays true, while fireHold is cleared although "Fire" is still held.
  script.Release("Jump");
  Frame();
  EXPECT_FALSE(bridge->fireHold);
  EXPECT_TRUE(bridge->jumpHold) << "the kit sees the last values";
}

TEST_F(InputControlTest, SprintPointerHandlersAndTheSprintButton) {
  // The pointer handlers write the flags at once, so no Frame is needed before the checks.
  bridge->PointewDownSprint();
  EXPECT_TRUE(bridge->sprintHold);
  EXPECT_TRUE(bridge->forwardHold);
  EXPECT_TRUE(bridge->toggleCameraDown);
  bridge->PointerUPSprint();
  EXPECT_TRUE(bridge->sprintHold) << "only the button's own frame step clears it";
  EXPECT_FALSE(bridge->forwardHold);
  EXPECT_EQ(ls::Log::Lines().back(), "Up");
  // "Sprint" is not held in the script, so this step writes sprintHold back to false.
  Frame();
  EXPECT_FALSE(bridge->sprintHold);
  script.Hold("Sprint");
  Frame();
  EXPECT_TRUE(bridge->sprintHold);
}

}  // namespace
