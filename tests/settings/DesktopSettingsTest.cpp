// The desktop settings reaching the game: a rebound control fires the
// player's gun through the input bridge, a taken control is refused, the
// look settings shape the look axes, and the volumes split music from
// effects.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "game/settings/DesktopSettings.h"
#include "kits/input/DesktopSource.h"
#include "tests/support/PlayerFixture.h"

namespace {

using input::Bindings;
using input::Control;

// Each test starts from an empty in-memory PrefStore and a player scene that has already run one
// frame, both set up by the base fixtures, so no stored setting carries over between tests.
class DesktopSettingsTest : public ls::testing::PlayerFixture {
 protected:
  DesktopSettingsTest() { kit->AddSource(&desktop); }
  // Members here are destroyed before the base fixture resets the kit, so the kit must drop its
  // pointer to `desktop` while that still exists.
  ~DesktopSettingsTest() override { kit->RemoveSource(&desktop); }
  // A control pressed for a frame, then let go for one: did the gun fire?
  bool Fires(Control control) {
    desktop.SetControl(control, true);
    Frame();
    // Read between the two frames, while the control is still down; the release frame after it
    // lets the next call start with a fresh press.
    const bool fired = bridge->firePress && bridge->fireHold;
    desktop.SetControl(control, false);
    Frame();
    return fired;
  }
  input::DesktopSource desktop;
  const int fire = Bindings::ActionIndex("Fire");
};

TEST_F(DesktopSettingsTest, FireMovedToAKeyFiresWithItAndNoLongerWithTheMouse) {
  DesktopSettings settings = DesktopSettings::Load();
  desktop.SetBindings(settings.bindings);
  // Checks the starting state, so that the opposite results after the rebind can only come from
  // the rebind.
  ASSERT_TRUE(Fires(Control::MouseLeft));
  ASSERT_FALSE(Fires(Control::K));

  ASSERT_EQ(settings.Bind(fire, 0, Control::K), Bindings::Result::Bound);
  EXPECT_EQ(settings.message(), "Fire is now K");
  // The game starts again: the stored binding is the one in force.
  desktop.SetBindings(DesktopSettings::Load().bindings);
  EXPECT_TRUE(Fires(Control::K));
  EXPECT_FALSE(Fires(Control::MouseLeft));
  EXPECT_EQ(ls::PrefStore::GetString("desktop.key.Fire"), "K");
}

TEST_F(DesktopSettingsTest, AControlAlreadyBoundIsRefusedAndKeepsItsInput) {
  DesktopSettings settings = DesktopSettings::Load();
  // Counted before the loop, so that lines logged during setup don't matter: four cases must add
  // exactly four.
  const size_t logged = ls::Log::LineCount();
  const int grenade = Bindings::ActionIndex("Throw Grenade");
  struct Case {
    int action, slot;
    Control control;
    Bindings::Result result;
    const char* message;
  } cases[] = {
      {fire, 0, Control::G, Bindings::Result::Taken,
       "G is already bound to Throw Grenade: unbind it there first"},
      {fire, 1, Control::MouseLeft, Bindings::Result::Taken,
       "Mouse Left is already bound to Fire: unbind it there first"},
      {fire, 0, Control::PadA, Bindings::Result::WrongDevice, "Pad A is a pad button"},
      {fire, Bindings::kPadSlot, Control::Space, Bindings::Result::WrongDevice,
       "Space is not a pad button"},
  };
  // All the cases run on one settings object, so a refusal that still changed a binding would show
  // in the comparison with the defaults below.
  for (const Case& c : cases) {
    EXPECT_EQ(settings.Bind(c.action, c.slot, c.control), c.result) << c.message;
    EXPECT_EQ(settings.message(), c.message);
  }
  EXPECT_EQ(ls::Log::LineCount(), logged + std::size(cases)) << "one line for each refusal";
  EXPECT_TRUE(settings.bindings == Bindings::Defaults());
  EXPECT_FALSE(ls::PrefStore::HasKey("desktop.key.Fire"));
  EXPECT_FALSE(ls::PrefStore::HasKey("desktop.key2.Fire"));
  // Freed first, G can move.
  settings.Unbind(grenade, 0);
  EXPECT_EQ(settings.Bind(fire, 0, Control::G), Bindings::Result::Bound);
  desktop.SetBindings(DesktopSettings::Load().bindings);
  EXPECT_TRUE(Fires(Control::G));
  // Fires has let G go by now, so it is pressed again and held while the grenade flag is read.
  desktop.SetControl(Control::G, true);
  Frame();
  EXPECT_FALSE(bridge->grenadeHold);
}

TEST_F(DesktopSettingsTest, InvertLookAndThePadsOwnSensitivity) {
  const input::AxisId mouse_y = input::VirtualInput::FindAxis("Mouse Y");
  const input::AxisId look_x = input::VirtualInput::FindAxis("Joystick Look X");
  const input::AxisId look_y = input::VirtualInput::FindAxis("Joystick Look Y");
  // The two sensitivities differ so that a mix-up shows: the mouse gives 10 * 0.1 = 1, inverted to
  // -1, and the pad 0.8 * 0.5 = 0.4, inverted on Y alone.
  desktop.mouseSensitivity = 0.1f;
  desktop.padLookSensitivity = 0.5f;
  desktop.invertLook = true;
  desktop.AddMouseMotion(0.0f, 10.0f);
  desktop.SetPadAxis(input::PadAxis::RightX, 0.8f);
  desktop.SetPadAxis(input::PadAxis::RightY, 0.8f);
  Frame();
  EXPECT_FLOAT_EQ(kit->GetAxisRaw(mouse_y), -1.0f);
  EXPECT_FLOAT_EQ(kit->GetAxis(look_x), 0.4f) << "the pad alone is scaled";
  EXPECT_FLOAT_EQ(kit->GetAxis(look_y), -0.4f);
}

TEST_F(DesktopSettingsTest, MusicAndEffectsHaveVolumesOfTheirOwn) {
  // Stored before instance() is called, because the volumes are taken from the store at that
  // point.
  ls::PrefStore::SetFloat("desktop.masterVolume", 0.5f);
  ls::PrefStore::SetFloat("desktop.musicVolume", 0.2f);
  DesktopSettings::ResetForRestart();
  DesktopSettings::instance();  // as at start: the volumes go to the engine
  ls::SceneObject& o = engine->activeScene()->CreateObject("Speakers");
  auto* music = o.AddComponent<ls::AudioSource>();
  music->music = true;
  auto* shot = o.AddComponent<ls::AudioSource>();
  for (ls::AudioSource* s : {music, shot}) {
    s->clip = ls::AudioClip::Create("test-tone", 10.0f);
    s->Play();
  }
  std::vector<ls::Voice> voices;
  // Both sources append to the same list, so the order of the calls makes voices[0] the music and
  // voices[1] the shot.
  music->CollectVoices(voices);
  shot->CollectVoices(voices);
  ASSERT_EQ(voices.size(), 2u);
  // Music is scaled by both volumes, 0.5 * 0.2 = 0.1, while the shot gets the master volume alone,
  // 0.5.
  EXPECT_FLOAT_EQ(voices[0].volume, 0.1f);
  EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);
  DesktopSettings::ResetForRestart();
  // The listener's volumes are static and outlive the fixture, so they go back to full for the
  // tests that follow.
  ls::AudioListener::volume = ls::AudioListener::musicVolume = 1.0f;
}

}  // namespace
