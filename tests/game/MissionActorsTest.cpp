// The timed spawner, the bomb panel and the cut scene's voice clips.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/mission/BombHandler.h"
#include "game/mission/Pumpkins.h"
#include "game/mission/cutScene.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives three mission components through simulated time: the spawner, the bomb panel and the
// voice clips. Each test builds a small scene, starts the component by its own call or at load,
// and steps the engine by 0.05 s. Results are read from the log, from flags and from counters at
// chosen clock readings, set a little before or after the moment something is due.
class MissionActorsTest : public ls::testing::EngineFixture {
 protected:
  // Takes a clock reading, not a duration: RunTo(6.0) after RunTo(1.1) runs about 4.9 s. The small
  // margin keeps rounding in the summed 0.05 steps from adding a frame.
  void RunTo(double seconds) {
    while (ls::Time::time + 1e-9 < seconds) engine->RunFrame(0.05);
  }
  // Seconds after start at which each "i :" line was logged.
  std::vector<double> spawns;
};

TEST_F(MissionActorsTest, SpawnerPlacesFiveObjectsSoonerEachTime) {
  // From 60 the gaps are 60, 45, 30, 15 and 15 s: each is 15 shorter until 15 is reached. A start
  // of 10 is already below that and stays at 10.
  struct Case {
    float time;
    std::vector<double> expected;
  } cases[] = {{60.0f, {60, 105, 135, 150, 165}}, {10.0f, {10, 20, 30, 40, 50}}};
  for (const Case& c : cases) {
    Pumpkins* spawner = nullptr;
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& o = s.CreateObject("Spawner");
      spawner = o.AddComponent<Pumpkins>();
      spawner->time = c.time;
      spawner->CallOnStart = true;
      for (int k = 0; k < 5; ++k) {
        ls::SceneObject& templ = s.CreateObject("Pumpkin");
        templ.SetActive(false);
        spawner->pumpkins.push_back(&templ);
        ls::SceneObject& point = s.CreateObject("Point");
        point.transform().localPosition = {float(k), 0, 0};
        spawner->Positions.push_back(&point);
      }
    });
    const double start = ls::Time::time;
    size_t logged = ls::Log::LineCount();
    std::vector<double> at;
    // Runs well past the last expected spawn at 165 s, so a sixth one would show up in the count.
    while (ls::Time::time < start + 300.0) {
      engine->RunFrame(0.05);
      // The log is read after every frame, so a line's time is known to within one 0.05 s step,
      // inside the 0.1 tolerance below.
      for (const auto& line : ls::Log::LinesSince(logged))
        if (line.rfind("i :", 0) == 0) at.push_back(ls::Time::time - start);
      logged = ls::Log::LineCount();
    }
    ASSERT_EQ(at.size(), 5u) << c.time;
    for (size_t k = 0; k < 5; ++k)
      EXPECT_NEAR(at[k], c.expected[k], 0.1) << c.time << " spawn " << k;
  }
}

TEST_F(MissionActorsTest, SkippingTheSpawnersCutSceneEndsItAtOnce) {
  Pumpkins* spawner = nullptr;
  fps::PlayerCharacter* player = nullptr;
  ls::SceneObject* enemies = nullptr;
  LoadScene([&](ls::Scene& s) {
    spawner = s.CreateObject("Spawner").AddComponent<Pumpkins>();
    // The cut scene begins one second after the call, so 1.1 s is just inside it.
    spawner->time = 1.0f;
    player = s.CreateObject("Player").AddComponent<fps::PlayerCharacter>();
    spawner->playerCharacter = player;
    enemies = &s.CreateObject("Enemies");
    spawner->Enemies = enemies;
    ls::SceneObject& cut = s.CreateObject("CutScene");
    cut.SetActive(false);
    spawner->CutScene = &cut;
  });
  spawner->CallSpawnPumkins();
  RunTo(1.1);
  EXPECT_TRUE(player->invulnerable);
  EXPECT_FALSE(enemies->activeSelf());
  RunTo(6.0);
  // No frame runs between the skip and the checks: Skip itself must give the player and the
  // enemies back.
  spawner->Skip();
  EXPECT_FALSE(player->invulnerable);
  EXPECT_TRUE(enemies->activeSelf());
  // The cut scene's own end still comes, 20 s after it began, and repeats it.
  player->invulnerable = true;
  // The cut scene began at 1 s and ends by itself at 21 s. The flag was raised by hand so that
  // this second ending leaves a visible trace.
  RunTo(21.2);
  EXPECT_FALSE(player->invulnerable);
}

TEST_F(MissionActorsTest, BombPanelFillsItsRingAndFiresOnce) {
  BombHandler* bomb = nullptr;
  ls::Image* ring = nullptr;
  ls::SceneObject* panel = nullptr;
  int planted = 0;
  LoadScene([&](ls::Scene& s) {
    bomb = s.CreateObject("Bomb").AddComponent<BombHandler>();
    panel = &s.CreateObject("BombPanel");
    panel->SetActive(false);
    ring = panel->AddComponent<ls::Image>();
    bomb->Configure(panel, ring, &s.CreateObject("Planting"), &s.CreateObject("Defusing"));
  });
  bomb->onPlantComplete.AddListener([&] { ++planted; });
  // The instance must already be set by loading the scene, as no frame has run yet.
  EXPECT_EQ(BombHandler::instance.get(), bomb);
  bomb->ShowBombPlanting(true);
  EXPECT_TRUE(panel->activeSelf());
  bomb->BombButtonCall(true);
  // The button is held for 4.9 of the 5 s needed, so the ring stands at 0.98 and nothing has
  // fired.
  RunTo(4.9);
  EXPECT_EQ(planted, 0);
  EXPECT_NEAR(ring->fillAmount, 4.9f / 5.0f, 0.02f);
  RunTo(5.05);
  EXPECT_EQ(planted, 1);
  EXPECT_GE(ring->fillAmount, 1.0f);
  EXPECT_FALSE(panel->activeSelf());
  // The button was not released, yet three more seconds must not complete the planting again.
  RunTo(8.0);
  EXPECT_EQ(planted, 1);
}

TEST_F(MissionActorsTest, VoiceClipsPlayOnceInTurn) {
  cutScene* cut = nullptr;
  ls::AudioSource* voice = nullptr;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& o = s.CreateObject("Opening");
    cut = o.AddComponent<cutScene>();
    voice = o.AddComponent<ls::AudioSource>();
    cut->audioSource = voice;
    cut->first = ls::AudioClip::Create("test-first", 1.0f);
    cut->second = ls::AudioClip::Create("test-second", 1.0f);
  });
  // The second call comes while the first clip is still playing and must not start it over.
  cut->SetIdle();
  cut->SetIdle();
  EXPECT_EQ(voice->plays, 1);
  // Each clip lasts one second, so by 1.1 s the second has followed without another call. By 5 s
  // it has long ended and no third play has begun.
  RunTo(1.1);
  EXPECT_EQ(voice->plays, 2);
  RunTo(5.0);
  EXPECT_EQ(voice->plays, 2);
}

}  // namespace
