// The touch-input kit: merging sources, edges, smoothing, and the desktop
// bindings reaching the game's input names.
#include <gtest/gtest.h>

#include "kits/input/DesktopSource.h"
#include "kits/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace {

// Feeds one input kit from two sources, a scripted one and the desktop's keys, mouse and pad, and
// reads the merged result by name. What a test sets on a source reaches the kit at the next frame,
// so each change is followed by a frame before it is read. Names are first turned into ids, and
// the ids are used to read buttons, raw axes and smoothed axes. Press and release edges last a
// single frame.
class VirtualInputTest : public ls::testing::EngineFixture {
 protected:
  // The sources are declared after the kit but are already built when this body runs, so their
  // addresses can be handed over here.
  VirtualInputTest() : kit(*engine) {
    kit.AddSource(&script);
    kit.AddSource(&desktop);
    LoadScene([](ls::Scene&) {});
  }
  bool Held(const char* name) { return kit.GetButton(input::VirtualInput::FindButton(name)); }
  float Axis(const char* name) { return kit.GetAxis(input::VirtualInput::FindAxis(name)); }
  float Raw(const char* name) { return kit.GetAxisRaw(input::VirtualInput::FindAxis(name)); }
  input::VirtualInput kit;
  input::ScriptedInput script;
  input::DesktopSource desktop;
};

TEST_F(VirtualInputTest, EveryNameTheGameReadsExists) {
  // An unknown name comes back as kMissing, so each name missing from the kit's table is reported
  // by its own message.
  for (const char* name : {"Left",
                           "Right",
                           "Forward",
                           "Back",
                           "Sprint",
                           "Fire",
                           "Jump",
                           "Crouch",
                           "Prone",
                           "Lean Left",
                           "Lean Right",
                           "Use",
                           "Throw Grenade",
                           "Zoom",
                           "Fire Mode",
                           "Melee Attack",
                           "Toggle Flashlight",
                           "Holster Weapon",
                           "Drop Weapon",
                           "Bullet Time",
                           "Toggle Deadzone Aiming",
                           "Help",
                           "Main Menu",
                           "Pause",
                           "Select Next Weapon",
                           "Select Previous Weapon",
                           "Select Next Grenade",
                           "Select Weapon 0",
                           "Select Weapon 9",
                           "Select Weapon 10",
                           "Select Weapon 13"})
    EXPECT_NE(input::VirtualInput::FindButton(name), input::kMissing) << name;
  for (const char* name : {"Joystick Move X", "Joystick Move Y", "Joystick Look X",
                           "Joystick Look Y", "Xbox Dpad X", "Xbox Dpad Y", "Mouse Scroll Wheel",
                           "Mouse X", "Mouse Y", "Xbox R Trigger", "Xbox L Trigger"})
    EXPECT_NE(input::VirtualInput::FindAxis(name), input::kMissing) << name;
  EXPECT_EQ(input::VirtualInput::FindButton("fire"), input::kMissing) << "names are exact";
}

TEST_F(VirtualInputTest, ATapIsPressedForOneFrameAndSourcesMerge) {
  const input::ButtonId fire = input::VirtualInput::FindButton("Fire");
  // A tap needs no release: the first frame sees the press, and the second sees the button up
  // again with its release edge.
  script.Tap("Fire");
  Frames(1);
  EXPECT_TRUE(kit.GetButtonDown(fire));
  Frames(1);
  EXPECT_FALSE(kit.GetButton(fire));
  EXPECT_TRUE(kit.GetButtonUp(fire));
  // Held by the script and the mouse: held until both let go.
  script.Hold("Fire");
  desktop.SetMouseButton(input::MouseButton::Left, true);
  Frames(1);
  // The mouse still holds the button, so the merged state does not change and must not give a
  // second press edge.
  script.Release("Fire");
  Frames(1);
  EXPECT_TRUE(kit.GetButton(fire));
  EXPECT_FALSE(kit.GetButtonDown(fire));
  desktop.SetMouseButton(input::MouseButton::Left, false);
  Frames(1);
  EXPECT_FALSE(kit.GetButton(fire));
  // A click or key tap over within one frame still counts for that frame.
  desktop.SetMouseButton(input::MouseButton::Left, true);
  // Press and release both arrive before the frame, so a source that reported only its latest
  // state would lose the click. The press has to be remembered until a frame has seen it.
  desktop.SetMouseButton(input::MouseButton::Left, false);
  desktop.SetKey(input::Key::Space, true);
  desktop.SetKey(input::Key::Space, false);
  Frames(1);
  EXPECT_TRUE(kit.GetButtonDown(fire));
  EXPECT_TRUE(Held("Jump"));
  Frames(1);
  EXPECT_FALSE(kit.GetButton(fire));
  EXPECT_FALSE(Held("Jump"));
}

TEST_F(VirtualInputTest, KeysRampTheSmoothedAxisAndSticksPassThrough) {
  desktop.SetKey(input::Key::W, true);
  Frames(1);
  EXPECT_TRUE(Held("Forward"));
  // The smoothed value climbs towards the raw one, which is at 1 from the first frame.
  EXPECT_NEAR(Axis("Joystick Move Y"), 0.1f, 1e-5f) << "6 units a second, one 60th of a second";
  EXPECT_EQ(Raw("Joystick Move Y"), 1.0f);
  // Eleven frames at 0.1 each would come to 1.1; the ramp stops at 1.
  Frames(10);
  EXPECT_EQ(Axis("Joystick Move Y"), 1.0f);
  // The ramp works one way only: it does not run back down through 0.9 and 0.8.
  desktop.SetKey(input::Key::W, false);
  Frames(1);
  EXPECT_EQ(Axis("Joystick Move Y"), 0.0f) << "a key let go stops at once";
  // A stick is not ramped: it reaches 0.55 in one frame, where a key would have got to 0.1.
  desktop.SetPadAxis(input::PadAxis::LeftY, 0.55f);
  Frames(1);
  EXPECT_FLOAT_EQ(Axis("Joystick Move Y"), 0.55f);
  // The pad still holds 0.55, so the sum would be 1.35 and is cut to 1.
  script.SetAxis("Joystick Move Y", 0.8f);
  Frames(1);
  EXPECT_EQ(Axis("Joystick Move Y"), 1.0f) << "sources add up, within [-1, 1]";
}

TEST_F(VirtualInputTest, DesktopBindingsReachTheirNames) {
  struct Case {
    input::Key key;
    const char* name;
  } cases[] = {{input::Key::Shift, "Sprint"},
               {input::Key::Space, "Jump"},
               {input::Key::C, "Crouch"},
               {input::Key::Z, "Prone"},
               {input::Key::Q, "Lean Left"},
               {input::Key::E, "Lean Right"},
               {input::Key::F, "Use"},
               {input::Key::G, "Throw Grenade"},
               {input::Key::V, "Melee Attack"},
               {input::Key::T, "Toggle Flashlight"},
               {input::Key::B, "Bullet Time"},
               {input::Key::P, "Pause"},
               {input::Key::Num1, "Select Weapon 1"},
               {input::Key::Num0, "Select Weapon 0"},
               {input::Key::Left, "Left"},
               {input::Key::D, "Right"},
               {input::Key::Down, "Back"}};
  // Each key is let go and seen to be up before the next goes down, so a name cannot pass on a key
  // held from an earlier case.
  for (const Case& c : cases) {
    desktop.SetKey(c.key, true);
    Frames(1);
    EXPECT_TRUE(Held(c.name)) << c.name;
    desktop.SetKey(c.key, false);
    Frames(1);
    EXPECT_FALSE(Held(c.name)) << c.name;
  }
  // These inputs are all set before a single frame, which shows that they do not disturb one
  // another.
  desktop.SetMouseButton(input::MouseButton::Right, true);
  // Mouse motion is scaled by a tenth: 20 across reads as 2 and -10 as -1.
  desktop.AddMouseMotion(20.0f, -10.0f);
  desktop.AddWheel(1.0f);
  desktop.SetPadAxis(input::PadAxis::RightTrigger, 0.7f);
  // A pad button drives an axis here: left counts as -1.
  desktop.SetPadButton(input::PadButton::DpadLeft, true);
  Frames(1);
  EXPECT_TRUE(Held("Zoom"));
  EXPECT_FLOAT_EQ(Raw("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Raw("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(Axis("Mouse Scroll Wheel"), 1.0f);
  EXPECT_FLOAT_EQ(Raw("Xbox R Trigger"), 0.7f);
  EXPECT_FLOAT_EQ(Axis("Xbox Dpad X"), -1.0f);
  // Motion is an amount moved, not a position held, so it must fall to zero when nothing more
  // arrives.
  Frames(1);
  EXPECT_EQ(Raw("Mouse X"), 0.0f) << "motion counts in its own frame";
  int reloads = 0;
  // The callback runs from within SetKey, so no frame is needed before the count is read.
  desktop.onReload = [&] { ++reloads; };
  desktop.SetKey(input::Key::R, true);
  // A second down without a release, as key repeat sends, is not a new press.
  desktop.SetKey(input::Key::R, true);
  EXPECT_EQ(reloads, 1) << "once per press";
}

}  // namespace
