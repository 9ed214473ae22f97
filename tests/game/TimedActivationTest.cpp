// Objects and buttons switched on and off after a delay, by level.
#include <gtest/gtest.h>

#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "game/profile/GameManager.h"
#include "game/ui/AutoDisable.h"
#include "game/ui/AutoEnable.h"
#include "game/ui/ButtonAutoEnableDisable.h"
#include "tests/support/EngineFixture.h"

namespace {

// Steps small scenes through time and checks which objects and buttons are on before and after a
// delay. The level that decides the outcome comes from the game registry for AutoEnable and from
// the stored preferences for AutoDisable, and is set before the component acts on it. The registry
// is shared by all the tests, so it is reset for each one. The button guards take their button out
// of use after a press and give it back once their time has run.
class TimedActivationTest : public ls::testing::EngineFixture {
 protected:
  TimedActivationTest() { GameManager::ResetForRestart(); }
  // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
  // does not lose one: 3.1 s is 186 frames.
  void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
};

TEST_F(TimedActivationTest, AutoEnableActsByItsTypeAndLevel) {
  struct Case {
    const char* name;
    EnableType type;
    // Without afterward, level 3 acts and level 4 does not. With it, the side depends on the type:
    // OnActivate acts at 2 but not at 3, while OnDeactivate acts at 4 but not at 2.
    bool levelwise, afterward;
    int level;       // the registry's current level; LevelNumber is 3
    bool off_early;  // its object is switched off again within the delay
    // The second value matters only for OnDeactivate rows; the check below expects the target to
    // be off for the other types whatever it says.
    bool on_after_activation, on_after_deactivation;
  } cases[] = {
      {"never", EnableType::None, false, false, 0, false, false, false},
      {"after the delay", EnableType::OnActivate, false, false, 0, false, true, true},
      {"switched off too soon", EnableType::OnActivate, false, false, 0, true, false, false},
      {"its own level", EnableType::OnActivate, true, false, 3, false, true, true},
      {"another level", EnableType::OnActivate, true, false, 4, false, false, false},
      {"a level before", EnableType::OnActivate, true, true, 2, false, true, true},
      {"its level, afterward", EnableType::OnActivate, true, true, 3, false, false, false},
      {"on deactivation", EnableType::OnDeactivate, false, false, 0, false, false, true},
      {"deactivated, a level after", EnableType::OnDeactivate, true, true, 4, false, false, true},
      {"deactivated, a level before", EnableType::OnDeactivate, true, true, 2, false, false, false},
  };
  for (const Case& c : cases) {
    AutoEnable* auto_enable = nullptr;
    ls::SceneObject* target = nullptr;
    LoadScene([&](ls::Scene& s) {
      target = &s.CreateObject("Hint");
      target->SetActive(false);
      ls::SceneObject& stage = s.CreateObject("Stage");
      // Kept inactive until the level is set, so that switching it on below is what starts the
      // delay.
      stage.SetActive(false);
      auto_enable = stage.AddComponent<AutoEnable>();
      auto_enable->enableType = c.type;
      auto_enable->useLevelwise = c.levelwise;
      auto_enable->enableAfterward = c.afterward;
      auto_enable->LevelNumber = 3;
      auto_enable->enablObject = target;
    });
    GameManager::instance()->CurrentLevelNumber = c.level;
    ls::SceneObject* stage = auto_enable->object();
    stage->SetActive(true);
    // 2 s falls within the delay and 3.1 s is past it.
    Seconds(c.off_early ? 2.0 : 3.1);
    if (c.off_early) {
      // Switching on again must not revive the first wait, and the last switch-off must end the
      // second. The 3.1 s that follow would bring out a wait left over from either.
      stage->SetActive(false);
      stage->SetActive(true);
      stage->SetActive(false);
      Seconds(3.1);
      EXPECT_FALSE(target->activeSelf()) << c.name;
      continue;
    }
    EXPECT_EQ(target->activeSelf(), c.on_after_activation) << c.name;
    // Cleared by hand, so the second check sees only what the deactivation does.
    target->SetActive(false);
    stage->SetActive(false);
    // One frame is enough, as acting on deactivation has no delay of its own.
    Frames(1);
    EXPECT_EQ(target->activeSelf(), c.on_after_deactivation && c.type == EnableType::OnDeactivate)
        << c.name;
  }
}

TEST_F(TimedActivationTest, AutoDisableSwitchesOffTheLevelsObjectOrItsOwn) {
  struct Case {
    int level;  // "SelectedLevel"
    // Level 0 finds an object in the list, level 1 finds an empty entry, and 7 and -3 lie outside
    // its two entries. In the last three cases the component switches off its own object instead.
    bool level_object_off, own_off;
  } cases[] = {{0, true, false}, {1, false, true}, {7, false, true}, {-3, false, true}};
  for (const Case& c : cases) {
    ls::SceneObject* blast = nullptr;
    ls::SceneObject* own = nullptr;
    ls::PrefStore::SetInt("SelectedLevel", c.level);
    LoadScene([&](ls::Scene& s) {
      blast = &s.CreateObject("Blast0");
      auto* holder = s.CreateObject("Refs").AddComponent<BlastRefHolder>();
      holder->DisableObjects = {blast, nullptr};  // level 1 has none
      own = &s.CreateObject("Effect");
      own->AddComponent<AutoDisable>();
    });
    // 174 frames, just short of 3 s; the 12 after them reach 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(blast->activeSelf() && own->activeSelf()) << c.level;
    Seconds(0.2);
    EXPECT_EQ(!blast->activeSelf(), c.level_object_off) << c.level;
    EXPECT_EQ(!own->activeSelf(), c.own_off) << c.level;
  }
}

TEST_F(TimedActivationTest, AGuardedButtonWaitsForScaledTime) {
  ls::Button* video = nullptr;
  int presses = 0;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& o = s.CreateObject("RewardButton");
    video = o.AddComponent<ls::Button>();
    video->onClick.AddListener([&] { ++presses; });
    // Left to configure itself, the guard takes the button on its own object.
    o.AddComponent<ButtonAutoEnableDisable>();
  });
  Frames(1);  // first update: the guard takes the button
  EXPECT_TRUE(video->Press());
  EXPECT_FALSE(video->Press()) << "a second press within the guard";
  // The scale is global, so it is put back below, which also lets the guard run out.
  ls::Time::timeScale = 0.0f;  // paused: the guard's clock stands still
  Seconds(5.0);
  EXPECT_FALSE(video->interactable);
  ls::Time::timeScale = 1.0f;
  Seconds(2.1);
  EXPECT_TRUE(video->Press());
  // The refused press never reached the listener.
  EXPECT_EQ(presses, 2);
}

TEST_F(TimedActivationTest, ARemovedObjectIsNotSwitchedOff) {
  ls::SceneObject *target = nullptr, *stage = nullptr;
  LoadScene([&](ls::Scene& s) {
    target = &s.CreateObject("Note");
    target->SetActive(false);
    stage = &s.CreateObject("Opening");
    auto* auto_enable = stage->AddComponent<AutoEnable>();
    auto_enable->enableType = EnableType::OnDeactivate;
    auto_enable->enablObject = target;
  });
  // Removal must not pass for a deactivation: a stage merely switched off would show its target
  // within this one frame.
  engine->Destroy(stage);
  Frames(1);
  EXPECT_FALSE(target->activeSelf());
}

// A guard beside the screen (not on the button) outlives a dialog that
// closes while its button is guarded.
TEST_F(TimedActivationTest, AGuardBesideTheButtonOutlivesItsDialog) {
  ls::Button* video = nullptr;
  ls::SceneObject* dialog = nullptr;
  LoadScene([&](ls::Scene& s) {
    auto* guard = s.CreateObject("Screen").AddComponent<ButtonAutoEnableDisable>();
    // There is no button on the screen object to find, so the guard learns which one to hold from
    // the argument of the click.
    guard->autoConfigure = false;
    dialog = &s.CreateObject("Dialog");
    video = dialog->CreateChild("VideoBtn").AddComponent<ls::Button>();
    video->onClick.AddObjectArgument(guard, "ButtonClick", video);
  });
  Frames(1);
  EXPECT_TRUE(video->Press());
  EXPECT_FALSE(video->interactable);
  // Only the dialog goes inactive; the guard sits on another object, so its time runs on.
  dialog->SetActive(false);
  Seconds(2.1);
  dialog->SetActive(true);
  // No frame runs after the dialog reopens, so the button must have been given back while it was
  // hidden.
  EXPECT_TRUE(video->interactable);
}

}  // namespace
